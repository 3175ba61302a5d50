/*
 * Tests when the game may ask for a review and how the counters and switches behind that choice
 * are stored. The decision combines a remote parameter, the player's own permission, and a clear
 * count whose threshold depends on whether this is the first review. The second test checks the
 * saved record.
 */
#include "game/services/ReviewService.h"

#include <gtest/gtest.h>

#include "tests/support/BootedGame.h"
#include "tests/support/LogCapture.h"

TEST(ReviewServiceTest, AReviewIsAskedForOnlyWhenAllowedAndEnoughClearsWereMade) {
  LogCapture log;
  BootedGame game;
  BootedGame::SetParam("clear_count_for_review", 3);
  BootedGame::SetParam("stage_clear_count_for_update_review", 10);
  auto& record = BootedGame::Record();
  struct Case {
    float canReview;
    bool enabled;
    bool first;
    int clears;
    bool expected;
  };
  // With both switches on, a first review needs 3 clears and a later one 10, so 3 clears pass only
  // as a first. The last two rows turn off one switch each, and even 99 clears do not help.
  const Case cases[] = {
      {1, true, true, 3, true},   {1, true, true, 2, false},  {1, true, false, 3, false},
      {1, true, false, 10, true}, {0, true, true, 99, false}, {1, false, true, 99, false},
  };
  for (const auto& c : cases) {
    BootedGame::SetParam("can_review_iOS", c.canReview);
    record.EnableReview = c.enabled;
    record.IsFirstReview = c.first;
    record.ClearCountForReview = c.clears;
    EXPECT_EQ(Service::Review()->ShouldShowReview(), c.expected)
        << c.canReview << " " << c.enabled << " " << c.first << " " << c.clears;
  }
}

TEST(ReviewServiceTest, ClearsAndTheSwitchesAreSavedAtOnce) {
  LogCapture log;
  BootedGame game;
  Service::Review()->IncreaseClearCountForReview();
  Service::Review()->IncreaseClearCountForReview();
  EXPECT_EQ(game.SavedRecord().ClearCountForReview, 2);
  Service::Review()->SetEnabledReview(true);
  EXPECT_TRUE(game.SavedRecord().EnableReview);
  // This call turns the permission set just above back off and leaves IsFirstReview as it was.
  Service::Review()->SetEnabledFirstReview(false);
  EXPECT_FALSE(game.SavedRecord().EnableReview) << "both switches set the review permission";
  EXPECT_TRUE(game.SavedRecord().IsFirstReview);
  EXPECT_FALSE(BootedGame::Record().EnableReview) << "with the shipped defaults no review is ever asked for";
  EXPECT_FALSE(Service::Review()->ShouldShowReview());
}
