#pragma once

// The game's store-review prompt policy.
// Owned by the game manager; reached through Service:: at the point of use.
class ReviewService {
 public:
  ReviewService() = default;
};
