#pragma once

namespace engine {
class GameObject;
}

// The loading screen: a full-screen canvas (adapted to wide screens) with the game's title over
// a sky and hills, and a bar whose glow runs back and forth while the start-up works, so the
// player sees the game is alive. Its objects are named for the screen's tests and scripts.
class LoadingCanvas {
 public:
  static constexpr const char* kName = "LoadingCanvas";
  static constexpr const char* kTitle = "Plimbo Yard";
  // Seconds the glow takes from one end of the bar to the other.
  static constexpr float kGlowRunSeconds = 0.7f;

  static engine::GameObject* Create();
};
