#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <thread>

#include "GameDatabaseFixture.h"
#include "engine/platform/Log.h"
#include "game/data/DatabaseHealth.h"
#include "game/data/LastGoodCopy.h"

namespace {

// Stamps the player record with k, keeps a copy, and goes on with k + 1 until it is killed.
// Writes one byte to `keptPipe` once the first copy is in, so the parent kills it while it copies
// rather than while it is still opening the database.
[[noreturn]] void StampAndKeepForever(const std::string& path, int firstStamp, int keptPipe) {
  engine::Log::SetConsoleEnabled(false);
  auto database = OpenTestDatabase(path);
  PlayerDAO player(database);
  player.InitPlayerDAO<PlayerEntity>();
  for (int k = firstStamp;; ++k) {
    PlayerEntity record;
    record.Coin = k;
    record.Key = k;
    player.UpdateDataByEntity(1, record);
    LastGoodCopy::Keep(*database);
    if (k == firstStamp) {
      const char kept = 1;
      (void)!write(keptPipe, &kept, 1);
    }
  }
}

bool WaitForFirstCopy(int keptPipe, int seconds) {
  pollfd ready{keptPipe, POLLIN, 0};
  char kept = 0;
  return poll(&ready, 1, seconds * 1000) == 1 && read(keptPipe, &kept, 1) == 1;
}

// True when the file passes the check and holds one whole stamped record.
bool HoldsAWholeSave(const std::string& path, std::string& why) {
  auto database = OpenTestDatabase(path);
  const DatabaseProblem problem = DatabaseHealth::Check(*database);
  if (!problem.IsNone()) {
    why = problem.reason;
    return false;
  }
  const SavedProgress progress = ReadProgress(path);
  why = "coin " + std::to_string(progress.record.Coin) + ", key " + std::to_string(progress.record.Key);
  return progress.record.Key == progress.record.Coin && progress.clears.size() == 300u;
}

}  // namespace

// The process is killed at random moments while it keeps its copy: the database and the copy are
// never both unreadable; in fact each of them always holds a whole save.
TEST(LastGoodCopyCrash, KilledWhileCopyingTheDatabaseAndTheCopyBothStayReadable) {
  TempDir folder;
  const std::string path = FileIn(folder, "tmp.png");
  WriteGameDatabase(OpenTestDatabase(path), 0);
  std::mt19937 random(2024);
  int copiesSeen = 0;
  for (int round = 0; round < 20; ++round) {
    int keptPipe[2];
    ASSERT_EQ(pipe(keptPipe), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(keptPipe[0]);
      StampAndKeepForever(path, (round + 1) * 100000, keptPipe[1]);
    }
    close(keptPipe[1]);
    const bool firstCopyIn = WaitForFirstCopy(keptPipe[0], 30);
    close(keptPipe[0]);
    if (firstCopyIn) std::this_thread::sleep_for(std::chrono::milliseconds(random() % 120));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(firstCopyIn) << "round " << round << ": the copying process never finished a copy";

    std::string why;
    EXPECT_TRUE(HoldsAWholeSave(path, why)) << "round " << round << ", the database: " << why;
    const std::string copy = LastGoodCopy::PathFor(path);
    ASSERT_TRUE(std::filesystem::exists(copy)) << "round " << round;
    EXPECT_TRUE(HoldsAWholeSave(copy, why)) << "round " << round << ", the copy: " << why;
    if (std::filesystem::exists(LastGoodCopy::WorkFileFor(path))) ++copiesSeen;
  }
  RecordProperty("KilledInsideACopy", copiesSeen);
}
