#pragma once

// The game's consent region and consent state.
// Owned by the game manager; reached through Service:: at the point of use.
class GDPRService {
 public:
  GDPRService() = default;
};
