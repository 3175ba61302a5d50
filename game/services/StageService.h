#pragma once

// The game's stage order: which stage comes next and what it pays.
// Owned by the game manager; reached through Service:: at the point of use.
class StageService {
 public:
  StageService() = default;
};
