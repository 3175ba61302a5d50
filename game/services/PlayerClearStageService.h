#pragma once

// The game's per-order clear records.
// Owned by the game manager; reached through Service:: at the point of use.
class PlayerClearStageService {
 public:
  PlayerClearStageService() = default;
};
