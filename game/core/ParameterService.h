#pragma once

// The game's master parameter lookup by keyword.
// Owned by the game manager; reached through Service:: at the point of use.
class ParameterService {
 public:
  ParameterService() = default;
};
