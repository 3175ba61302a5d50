#pragma once

// The game's full-screen advertisement policy.
// Owned by the game manager; reached through Service:: at the point of use.
class AdService {
 public:
  AdService() = default;
};
