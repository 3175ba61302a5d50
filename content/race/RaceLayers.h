#pragma once

// The object layers of the race: "PlayerBlocker" (8), the invisible walls that keep only the
// user's character out of the rivals' gimmick lanes, and "Player" (9), the user's character.
class RaceLayers {
 public:
  static constexpr int kPlayerBlocker = 8;
  static constexpr int kPlayer = 9;

  // Names the layers; safe to call again.
  static void Register();
};
