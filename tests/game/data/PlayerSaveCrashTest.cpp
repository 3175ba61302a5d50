#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>

#include "DataTestSupport.h"
#include "engine/platform/Log.h"
#include "game/data/PlayerDAO.h"
#include "game/data/ZorvDataManagerModel.h"
#include "support/LogCapture.h"

namespace {

constexpr int kClearRecords = 40;

// Saves the player record and the clear list in a loop, each save stamped with one number k in
// several fields, until it is killed. Writes one byte to `savedPipe` once the first save is in, so
// the parent kills it while it saves rather than while it is still opening the database (how long
// that takes depends on the machine's load).
[[noreturn]] void SaveForever(const std::string& path, int firstStamp, int savedPipe) {
  engine::Log::SetConsoleEnabled(false);
  auto database = OpenTestDatabase(path);
  PlayerDAO player(database), stages(database);
  player.InitPlayerDAO<PlayerEntity>();
  stages.InitPlayerDAO<PlayerClearStageEntity>();
  for (int k = firstStamp;; ++k) {
    PlayerEntity record;
    record.Coin = k;
    record.Key = k;
    record.GameStartedAt = k;
    record.PlayerName = "name-" + std::to_string(k);
    player.UpdateDataByEntity(1, record);
    std::vector<PlayerClearStageEntity> clears(kClearRecords);
    for (int i = 0; i < kClearRecords; ++i) {
      clears[i].Id = i + 1;
      clears[i].OrderId = i + 1;
      clears[i].ItemCount = k;
    }
    stages.UpdateDataByEntityList(clears, false);
    if (k == firstStamp) {
      const char saved = 1;
      (void)!write(savedPipe, &saved, 1);
    }
  }
}

// Saves the clear list through its observer in a loop until it is killed: the first save writes
// every record with `firstStamp`, then save k changes only every other record (those whose
// index has the parity of k) to k, so each save writes half the rows.
[[noreturn]] void SaveChangedRowsForever(const std::string& path, int firstStamp, int savedPipe) {
  engine::Log::SetConsoleEnabled(false);
  auto database = OpenTestDatabase(path);
  PlayerDAO stages(database);
  stages.InitPlayerDAO<PlayerClearStageEntity>();
  EntityCollectionObserver<PlayerClearStageEntity> clears;
  for (int i = 0; i < kClearRecords; ++i) {
    PlayerClearStageEntity clear;
    clear.Id = i + 1;
    clear.OrderId = i + 1;
    clear.ItemCount = firstStamp;
    clears.Add(clear);
  }
  stages.UpdateDataByPlayerEntityList(clears, false);
  const char saved = 1;
  (void)!write(savedPipe, &saved, 1);
  for (int k = firstStamp + 1;; ++k) {
    for (int i = k % 2; i < kClearRecords; i += 2) clears[static_cast<size_t>(i)].ItemCount = k;
    stages.UpdateDataByPlayerEntityList(clears, false);
  }
}

// Waits up to `seconds` for the child's first-save byte.
bool WaitForFirstSave(int savedPipe, int seconds) {
  pollfd ready{savedPipe, POLLIN, 0};
  char saved = 0;
  return poll(&ready, 1, seconds * 1000) == 1 && read(savedPipe, &saved, 1) == 1;
}

// Starts `saver` in a child process, lets it finish its first save, kills it a random moment
// later and reaps it; false when the child never finished a save.
bool KillWhileSaving(void (*saver)(const std::string&, int, int), const std::string& path, int stamp,
                     std::mt19937& random) {
  int savedPipe[2];
  if (pipe(savedPipe) != 0) return false;
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    close(savedPipe[0]);
    saver(path, stamp, savedPipe[1]);
  }
  close(savedPipe[1]);
  const bool firstSaveIn = WaitForFirstSave(savedPipe[0], 30);
  close(savedPipe[0]);
  if (firstSaveIn) std::this_thread::sleep_for(std::chrono::milliseconds(random() % 40));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  return firstSaveIn;
}

}  // namespace

// The process is killed at random moments while it saves: every time, the database still opens
// and holds exactly one fully written save.
TEST(PlayerSaveCrash, KilledWhileSavingTheDatabaseHoldsAWholeSave) {
  TempDir folder;
  const std::string path = FileIn(folder, "tmp.png");
  LogCapture quiet;
  {
    auto database = OpenTestDatabase(path);
    PlayerDAO player(database);
    ASSERT_EQ(player.InitPlayerDAO<PlayerEntity>(), 0);
  }
  std::mt19937 random(12345);
  int lastStamp = 0;
  int progressed = 0;
  for (int round = 0; round < 20; ++round) {
    ASSERT_TRUE(KillWhileSaving(SaveForever, path, (round + 1) * 100000, random))
        << "round " << round << ": the saving process never finished a save";

    auto database = OpenTestDatabase(path);
    ASSERT_EQ(database->Acquire(), 0) << "round " << round << ": " << database->LastError();
    BaseDAO reader(database);
    reader.SetTableName("player_info");
    const DataTable rows = reader.GetAllData();
    ASSERT_EQ(rows.RowCount(), 1u) << "round " << round;
    ZorvDataManagerModel model;
    const auto record = model.ConvertToEntity<PlayerEntity>(rows[0]);
    ASSERT_TRUE(record) << "round " << round;
    EXPECT_EQ(record->Key, record->Coin) << "round " << round;
    EXPECT_EQ(record->GameStartedAt, record->Coin) << "round " << round;
    EXPECT_EQ(record->PlayerName, record->Coin == 0 ? "Player" : "name-" + std::to_string(record->Coin));

    reader.SetTableName("player_clear_stage");
    const DataTable clears = reader.GetAllData();
    {
      ASSERT_EQ(clears.RowCount(), static_cast<size_t>(kClearRecords)) << "round " << round;
      for (const auto& row : clears.Rows()) {
        EXPECT_EQ(std::get<int32_t>(row["item_count"]), std::get<int32_t>(clears[0]["item_count"]))
            << "round " << round << ": a clear list from two saves";
      }
    }
    if (record->Coin != lastStamp) ++progressed;
    lastStamp = record->Coin;
  }
  EXPECT_EQ(progressed, 20) << "every round's saves carry a stamp of their own";
}

// The same with saves that write only the changed rows: every time, the list is the one a
// single save left, never half of one save over the one before.
TEST(PlayerSaveCrash, KilledWhileSavingChangedRowsTheListIsWhollyOneSave) {
  TempDir folder;
  const std::string path = FileIn(folder, "tmp.png");
  LogCapture quiet;
  std::mt19937 random(54321);
  int lastStamp = 0;
  int progressed = 0;
  for (int round = 0; round < 20; ++round) {
    ASSERT_TRUE(KillWhileSaving(SaveChangedRowsForever, path, (round + 1) * 100000, random))
        << "round " << round << ": the saving process never finished a save";

    auto database = OpenTestDatabase(path);
    ASSERT_EQ(database->Acquire(), 0) << "round " << round << ": " << database->LastError();
    BaseDAO reader(database);
    reader.SetTableName("player_clear_stage");
    const DataTable clears = reader.GetAllData();
    ASSERT_EQ(clears.RowCount(), static_cast<size_t>(kClearRecords)) << "round " << round;
    int last = 0;
    for (size_t i = 0; i < clears.RowCount(); ++i) last = std::max(last, std::get<int32_t>(clears[i]["item_count"]));
    const int first = (round + 1) * 100000;
    ASSERT_GE(last, first) << "round " << round;
    for (size_t i = 0; i < clears.RowCount(); ++i) {
      const int index = std::get<int32_t>(clears[i]["id"]) - 1;
      // Save `last` changed the rows of its parity; the others hold the save before it.
      const int expected = last == first || index % 2 == last % 2 ? last : last - 1;
      EXPECT_EQ(std::get<int32_t>(clears[i]["item_count"]), expected) << "round " << round << ", record " << index;
    }
    if (last != lastStamp) ++progressed;
    lastStamp = last;
  }
  EXPECT_EQ(progressed, 20) << "every round's saves carry a stamp of their own";
}
