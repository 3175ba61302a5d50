#pragma once

// Counts clears and decides when the player may be asked for a store review.
// Owned by the game manager; reached through Service::Review() at the point of use.
class ReviewService {
 public:
  // One more clear (or skip); saves the player record.
  void IncreaseClearCountForReview();
  // Both switch the review permission of the player record and save it.
  void SetEnabledReview(bool enable);
  void SetEnabledFirstReview(bool enable);
  bool ShouldShowReview() const;
};
