/*
 * Checks what booking a stage result does to the saved player record and to the clear record of
 * order 1. The table test boots a fresh game for each outcome, reads the record, books the result
 * while a SQLite commit hook counts commits, then reads again and compares the differences. The
 * second test uses the same kind of hook to refuse the commit, and then shows that an ordinary
 * save later writes everything the booking held.
 */
#include "game/services/StageResultBooking.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/SqlCipher.h"
#include "game/services/PlayerClearStageService.h"
#include "tests/support/BootedGame.h"

namespace {

using Outcome = StageResult::Outcome;

// What a booking changes in the player record, as differences from before it.
struct RecordChange {
  int coins = 0;
  int keys = 0;
  int stageNum = 0;
  int reviewCount = 0;
  int itemGauge = 0;
  int skinGauge = 0;
};

// The clear record of order 1 after the booking, when there is one.
struct ClearRow {
  int32_t stageId;
  int32_t items;
  int32_t time;
  bool operator==(const ClearRow&) const = default;
};

// The ids and amounts all differ from one another, so a value that lands in the wrong field cannot
// pass a comparison by chance.
StageResult ResultOf(Outcome outcome) {
  StageResult result;
  result.outcome = outcome;
  result.orderId = 1;
  result.stageId = 4;
  result.items = 12;
  result.playTime = 40;
  result.keys = 2;
  result.pose = "Pose3";
  result.coins = 50;
  result.itemParameter = 3;
  result.normalSkinParameter = 5;
  return result;
}

// SQLite calls the hook when a transaction is about to commit. Returning 0 lets the commit go on;
// any other value would turn it into a rollback.
int CountCommit(void* commits) {
  ++*static_cast<int*>(commits);
  return 0;
}

// Gives an empty optional when no saved row has order 1, so a case can expect the absence of a
// record as well as its values.
std::optional<ClearRow> SavedClearOfOrderOne(BootedGame& game) {
  const auto rows = game.SavedRows<PlayerClearStageEntity>();
  const auto found = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.OrderId == 1; });
  if (found == rows.end()) return std::nullopt;
  return ClearRow{found->StageId, found->ItemCount, found->ClearTime};
}

TEST(StageResultBookingTest, EachOutcomeWritesItsRowsInOneCommit) {
  struct Case {
    const char* name;
    StageResult result;
    bool clearedBefore;  // order 1 has a record (stage 4, 5 items, 60 s) before the booking
    RecordChange change;
    std::optional<ClearRow> clear;
  };
  // With stage id 0 the skip still moves the stage number and the review count on by one, but
  // there is no stage to record, so no clear row is expected.
  StageResult skipWithoutStage = ResultOf(Outcome::Skip);
  skipWithoutStage.stageId = 0;
  // The six numbers follow the field order of RecordChange. With a record of 5 items in 60 s, a
  // replay's 12 items in 40 s replace both values, while the multiplier case adds its 50 coins and
  // leaves 5 and 60 as they were.
  const std::vector<Case> cases = {
      {"a clear", ResultOf(Outcome::Clear), false, {50, 2, 1, 1, 3, 5}, ClearRow{4, 12, 40}},
      {"a replay's clear improves the record",
       ResultOf(Outcome::ReplayClear),
       true,
       {50, 2, 0, 0, 0, 0},
       ClearRow{4, 12, 40}},
      {"a replay's clear without a record makes none",
       ResultOf(Outcome::ReplayClear),
       false,
       {50, 2, 0, 0, 0, 0},
       std::nullopt},
      {"a skip pays nothing and loses the run's keys",
       ResultOf(Outcome::Skip),
       false,
       {0, 0, 1, 1, 0, 0},
       ClearRow{4, 12, 40}},
      {"a skip without the stage played", skipWithoutStage, false, {0, 0, 1, 1, 0, 0}, std::nullopt},
      {"the clear dialog's multiplier", ResultOf(Outcome::ClearBonus), true, {50, 0, 0, 0, 0, 0}, ClearRow{4, 5, 60}},
      {"giving up", ResultOf(Outcome::GiveUp), false, {50, 0, 0, 0, 0, 0}, std::nullopt},
      {"the game-over coin video", ResultOf(Outcome::GameOverCoin), false, {50, 0, 0, 0, 0, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new game for each case keeps the coins and clear rows of one outcome out of the next one's
    // comparison.
    BootedGame game;
    if (c.clearedBefore) Service::PlayerClearStage()->CreatePlayerClearStage(1, 4, 5, 60);
    // Read after the optional clear record is made and before the hook is set, so the setup counts
    // neither as a change nor as a commit.
    const PlayerEntity before = game.SavedRecord();

    int commits = 0;
    sqlite3* handle = GD::I()->Database()->Handle();
    sqlite3_commit_hook(handle, CountCommit, &commits);
    EXPECT_EQ(StageResultBooking::Book(c.result), 0);
    // The hook holds a pointer to the local counter, so it must be removed before the counter goes
    // out of scope.
    sqlite3_commit_hook(handle, nullptr, nullptr);
    // Exactly one commit means the player record and the clear row are saved together; two would
    // leave a moment when the file holds only one of them.
    EXPECT_EQ(commits, 1);

    const PlayerEntity after = game.SavedRecord();
    EXPECT_EQ(after.Coin - before.Coin, c.change.coins);
    EXPECT_EQ(after.Key - before.Key, c.change.keys);
    EXPECT_EQ(after.CurrentStageNum - before.CurrentStageNum, c.change.stageNum);
    EXPECT_EQ(after.ClearCountForReview - before.ClearCountForReview, c.change.reviewCount);
    EXPECT_EQ(after.PlayerItemParamCount - before.PlayerItemParamCount, c.change.itemGauge);
    EXPECT_EQ(after.PlayerNormalSkinParamCount - before.PlayerNormalSkinParamCount, c.change.skinGauge);
    EXPECT_EQ(SavedClearOfOrderOne(game), c.clear);
  }
}

// A write that fails takes the whole booking back: the file holds the state before it, and the
// booking is written whole by the next save once the disk takes it.
TEST(StageResultBookingTest, ABookingTheDatabaseRefusesIsWrittenWholeLater) {
  BootedGame game;
  const PlayerEntity before = game.SavedRecord();
  sqlite3* handle = GD::I()->Database()->Handle();
  sqlite3_commit_hook(
      handle, [](void*) { return 1; }, nullptr);  // every commit turns into a rollback
  // The result 1 reports the refused write, where a booking that was saved gives 0.
  EXPECT_EQ(StageResultBooking::Book(ResultOf(Outcome::Clear)), 1);
  // Without this the save further down would be rolled back as well.
  sqlite3_commit_hook(handle, nullptr, nullptr);
  EXPECT_EQ(game.SavedRecord().Coin, before.Coin);
  EXPECT_EQ(game.SavedRecord().CurrentStageNum, before.CurrentStageNum);
  EXPECT_FALSE(SavedClearOfOrderOne(game));

  // Book is not called again: the refused changes are still held in memory, and this save writes
  // the 50 coins, the stage step and the clear row together.
  EXPECT_EQ(GD::M()->SavePlayerAnalytics(), 0);
  EXPECT_EQ(game.SavedRecord().Coin, before.Coin + 50);
  EXPECT_EQ(game.SavedRecord().CurrentStageNum, before.CurrentStageNum + 1);
  EXPECT_EQ(SavedClearOfOrderOne(game), (ClearRow{4, 12, 40}));
}

}  // namespace
