#pragma once

// The game's player wallet, progress and settings.
// Owned by the game manager; reached through Service:: at the point of use.
class PlayerService {
 public:
  PlayerService() = default;

  // Chooses the master-data environment before the masters are imported.
  void SetMasterEnv();
};
