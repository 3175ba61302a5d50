#pragma once

class ZorvGameManager;

// Short path to the game manager.
class GM {
 public:
  // Null, with an error in the log, when no game manager exists.
  static ZorvGameManager* I();
};
