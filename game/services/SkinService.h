#pragma once

// The game's skins: what exists, what the player owns, what comes next.
// Owned by the game manager; reached through Service:: at the point of use.
class SkinService {
 public:
  SkinService() = default;
};
