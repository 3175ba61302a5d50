#pragma once

// Registers the game's scenes and templates with the engine, once per process, before the
// first scene loads.
class GameContent {
 public:
  static void Register();
};
