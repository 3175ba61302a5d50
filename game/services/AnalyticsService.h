#pragma once

// The game's analytics events and remote configuration.
// Owned by the game manager; reached through Service:: at the point of use.
class AnalyticsService {
 public:
  AnalyticsService() = default;
};
