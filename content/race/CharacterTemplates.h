#pragma once

// The racing characters, registered as "BuildIn/Prefabs/Character/Player" (the user's, steered
// by the player, on the layer "Player" so the rivals' gimmick lanes keep it out) and
// "BuildIn/Prefabs/Character/NPC" (a rival). Each is tagged "Character" and carries a character
// controller (an upright capsule 2 high and 0.5 in radius, standing on the object's origin), which
// is also the collider the race's contacts go through, its presenter, a CharacterView (the
// presenter's view; the skin is put on by the view) and the shared character animator. A soft
// shadow under its feet shows where it stands.
class CharacterTemplates {
 public:
  static constexpr float kRadius = 0.5f;
  static constexpr float kHeight = 2.0f;

  static void Register();
};
