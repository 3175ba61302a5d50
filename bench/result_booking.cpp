// Booking a stage's result for a player with 10,000 clear records: the clear record, the stage
// number, the gauges, the keys and the coins, written in one transaction. Reports the commits
// each booking made (one is the aim: each commit costs the disk syncs of the journal).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "DataBenchSupport.h"
#include "bench/SummaryMain.h"
#include "game/core/GD.h"
#include "game/data/SaveWriter.h"
#include "game/services/StageResultBooking.h"
#include "tests/support/BootedGame.h"

namespace {

int CountCommit(void* commits) {
  ++*static_cast<int64_t*>(commits);
  return 0;
}

// A clear of a long race, as the bot plays them; the order is set per booking.
StageResult AClear() {
  StageResult result;
  result.outcome = StageResult::Outcome::Clear;
  result.stageId = 1;
  result.items = 40;
  result.playTime = 35;
  result.keys = 1;
  result.coins = 120;
  result.itemParameter = 2;
  result.normalSkinParameter = 3;
  return result;
}

void BM_BookStageResult10000(benchmark::State& state) {
  BootedGame::Once().runtime();
  ZorvDataManager& manager = *GD::I();
  // The benchmark may be run more than once in the process: the records are added once.
  const auto held = static_cast<int>(GD::M()->PlayerClearStageList.Count());
  if (held < 10000) AddClearRecords(manager, 10000 - held);
  // The records are on disk before the bookings that are timed.
  if (GD::M()->SavePlayerStageData() != 0) state.SkipWithError("the first save failed");
  sqlite3* handle = manager.Database()->Handle();
  int64_t commits = 0;
  sqlite3_commit_hook(handle, CountCommit, &commits);
  StageResult result = AClear();
  int32_t order = 20000;
  for (auto _ : state) {
    result.orderId = ++order;  // a new order each time, as the stages of a long run
    if (StageResultBooking::Book(result) != 0) state.SkipWithError("the booking was not written");
  }
  sqlite3_commit_hook(handle, nullptr, nullptr);
  state.counters["commits_per_booking"] =
      static_cast<double>(commits) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  state.counters["records"] = static_cast<double>(GD::M()->PlayerClearStageList.Count());
}
BENCHMARK(BM_BookStageResult10000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The same booking as the game makes it, on the save writer's thread: the time is what the main
// thread spends (taking the rows and handing them over); the writer's commit is waited for
// outside the timing, so each booking is one commit as in a race.
void BM_BookStageResult10000OnTheWriter(benchmark::State& state) {
  BootedGame::Once().runtime();
  ZorvDataManager& manager = *GD::I();
  const auto held = static_cast<int>(GD::M()->PlayerClearStageList.Count());
  if (held < 10000) AddClearRecords(manager, 10000 - held);
  if (GD::M()->SavePlayerStageData() != 0) state.SkipWithError("the first save failed");
  SaveWriter writer(*manager.Database());
  GD::M()->SetSaveWriter(&writer);
  int64_t commits = 0;
  sqlite3_commit_hook(manager.Database()->Handle(), CountCommit, &commits);
  StageResult result = AClear();
  int32_t order = 40000;
  for (auto _ : state) {
    result.orderId = ++order;
    StageResultBooking::Book(result);
    state.PauseTiming();
    if (GD::M()->FinishSaves() != 0) state.SkipWithError("the booking was not written");
    state.ResumeTiming();
  }
  GD::M()->SetSaveWriter(nullptr);
  sqlite3_commit_hook(manager.Database()->Handle(), nullptr, nullptr);
  state.counters["commits_per_booking"] =
      static_cast<double>(commits) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_BookStageResult10000OnTheWriter)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void PrintSummary(const TimesReporter& times) {
  const double booking = times.Find("BM_BookStageResult10000");
  if (booking <= 0) return;
  std::printf("\nBooking a stage's result with 10,000 clear records: %.3f ms (target under 1 ms on an idle disk)\n",
              booking);
  const double handed = times.Find("BM_BookStageResult10000OnTheWriter");
  if (handed > 0) std::printf("The same booking on the save writer: %.3f ms on the main thread\n", handed);
}

}  // namespace

int main(int argc, char** argv) { return RunWithSummary(argc, argv, PrintSummary); }
