#pragma once

#include "game/core/Checked.h"

class ZorvGameManager;

// Short path to the game manager.
class GM {
 public:
  // None, with an error in the log, when no game manager exists.
  static Checked<ZorvGameManager> I();
};
