// The game's saves on the writer's thread, as the game runs them: the main thread hands the rows
// over and makes no disk sync itself, each booking is one commit, and a commit the disk refuses
// is still reported and written whole later.
#include <atomic>

#include <gtest/gtest.h>

#include "game/data/DiskSyncWatch.h"
#include "game/data/SqlCipher.h"
#include "game/services/StageResultBooking.h"
#include "tests/support/BootedGame.h"

namespace {

StageResult AClear() {
  StageResult result;
  result.outcome = StageResult::Outcome::Clear;
  result.orderId = 1;
  result.stageId = 4;
  result.items = 12;
  result.playTime = 40;
  result.coins = 50;
  return result;
}

int CountCommit(void* commits) {
  ++*static_cast<std::atomic<int>*>(commits);
  return 0;
}

class SaveWriterTest : public ::testing::Test {
 protected:
  SaveWriterTest() { ZorvDataManager::SavesOnAWriterThread = true; }
  ~SaveWriterTest() override { ZorvDataManager::SavesOnAWriterThread = false; }
};

TEST_F(SaveWriterTest, SavesInPlayMakeNoDiskSyncOnTheMainThreadAndEachBookingIsOneCommit) {
  BootedGame game;
  ASSERT_EQ(GD::M()->FinishSaves(), 0);
  const PlayerEntity before = game.SavedRecord();
  const long syncsHere = DiskSyncWatch::SyncsOnThisThread();
  const long syncsInAll = DiskSyncWatch::SyncsInAll();
  std::atomic<int> commits{0};
  sqlite3_commit_hook(GD::I()->Database()->Handle(), CountCommit, &commits);

  EXPECT_EQ(StageResultBooking::Book(AClear()), 0);
  game.Step(3);
  EXPECT_EQ(DiskSyncWatch::SyncsOnThisThread(), syncsHere) << "the main thread synced the disk";
  EXPECT_EQ(GD::M()->FinishSaves(), 0);
  EXPECT_EQ(commits.load(), 1);
  // Saves asked for while the writer works are written together after it.
  GD::M()->SavePlayerEntity();
  GD::M()->SavePlayerData();
  GD::M()->SavePlayerAnalytics();
  EXPECT_EQ(DiskSyncWatch::SyncsOnThisThread(), syncsHere);
  EXPECT_EQ(GD::M()->FinishSaves(), 0);
  sqlite3_commit_hook(GD::I()->Database()->Handle(), nullptr, nullptr);
  EXPECT_LE(commits.load(), 3);
  EXPECT_GT(DiskSyncWatch::SyncsInAll(), syncsInAll) << "the writer synced the disk";

  const PlayerEntity after = game.SavedRecord();
  EXPECT_EQ(after.Coin - before.Coin, 50);
  EXPECT_EQ(after.CurrentStageNum - before.CurrentStageNum, 1);
}

TEST_F(SaveWriterTest, ACommitTheWriterCannotMakeIsReportedAndWrittenWholeByTheNextSave) {
  BootedGame game;
  ASSERT_EQ(GD::M()->FinishSaves(), 0);
  const PlayerEntity before = game.SavedRecord();
  sqlite3* handle = GD::I()->Database()->Handle();
  sqlite3_commit_hook(
      handle, [](void*) { return 1; }, nullptr);  // every commit turns into a rollback
  StageResultBooking::Book(AClear());
  EXPECT_EQ(GD::M()->FinishSaves(), 1);
  EXPECT_TRUE(GD::M()->IsSaveFailing());
  sqlite3_commit_hook(handle, nullptr, nullptr);
  EXPECT_EQ(game.SavedRecord().Coin, before.Coin);

  GD::M()->SavePlayerAnalytics();
  EXPECT_EQ(GD::M()->FinishSaves(), 0);
  EXPECT_FALSE(GD::M()->IsSaveFailing());
  EXPECT_EQ(game.SavedRecord().Coin, before.Coin + 50);
  EXPECT_EQ(game.SavedRecord().CurrentStageNum, before.CurrentStageNum + 1);
}

}  // namespace
