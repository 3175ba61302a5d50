// The data layer's share of a start: one SQLCipher open-and-key for reference, a fresh install
// with one connection for the process against one connection per operation, and the second
// start of a player with 10,000 clear records. The summary after the table compares them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "DataBenchSupport.h"
#include "bench/SummaryMain.h"
#include "game/data/BaseDAO.h"
#include "game/data/SaveFileUtility.h"

namespace {

BENCHMARK(BM_SqlCipherOpenAndKey)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_GameDatabaseOpen)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Argument 0 keeps one connection open for the process and argument 1 opens one per operation.
// Each iteration starts in a folder of its own, so no start finds a database left by the one
// before.
void BM_FreshInstallDataStart(benchmark::State& state) {
  const auto policy = state.range(0) == 0 ? ConnectionPolicy::KeepOpen : ConnectionPolicy::OpenPerOperation;
  int opens = 0;
  // Holds every folder until the benchmark returns, so that destroying them never falls inside the
  // timed loop.
  std::vector<std::unique_ptr<BenchDataFolder>> folders;
  for (auto _ : state) {
    state.PauseTiming();
    folders.push_back(std::make_unique<BenchDataFolder>());
    state.ResumeTiming();
    opens = RunDataStart(folders.back()->Path(), policy);
    if (opens < 0) state.SkipWithError("the data start failed");
  }
  // Overwritten by each start, so this is the connection count of the last start and not a sum
  // over the iterations.
  state.counters["connections"] = opens;
  state.SetLabel(state.range(0) == 0 ? "one connection" : "a connection per operation");
}
BENCHMARK(BM_FreshInstallDataStart)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(1.0);
// The fixed count becomes part of the benchmark's name as "/iterations:2", and PrintSummary looks
// the result up by that name, so the two have to change together.
BENCHMARK(BM_FreshInstallDataStart)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

// A player's second start: the database is there, its masters imported by the first start.
void BM_SecondDataStart(benchmark::State& state) {
  BenchDataFolder folder;
  {
    // The inner block destroys the first start's runtime before timing begins, so the timed starts
    // share only the folder with it.
    engine::Runtime runtime;
    if (RunDataStart(folder.Path(), ConnectionPolicy::KeepOpen, nullptr, &runtime) < 0) {
      state.SkipWithError("the first data start failed");
      return;
    }
  }
  for (auto _ : state) {
    // Made and destroyed within the iteration, so the runtime's construction and teardown are part
    // of the measured time.
    engine::Runtime runtime;
    if (RunDataStart(folder.Path(), ConnectionPolicy::KeepOpen, nullptr, &runtime) < 0) {
      state.SkipWithError("the data start failed");
    }
  }
}
BENCHMARK(BM_SecondDataStart)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_SecondStartWith10000ClearRecords(benchmark::State& state) {
  BenchDataFolder folder;
  {
    ZorvDataManager* manager = nullptr;
    engine::Runtime runtime;
    RunDataStart(folder.Path(), ConnectionPolicy::KeepOpen, &manager, &runtime);
    AddClearRecords(*manager, 10000);
    // Saves the added records before this runtime goes away; the timed starts below open the same
    // folder.
    manager->ZorvDataManagerModel()->SavePlayerStageData();
  }
  size_t loaded = 0;
  for (auto _ : state) {
    ZorvDataManager* manager = nullptr;
    engine::Runtime runtime;
    if (RunDataStart(folder.Path(), ConnectionPolicy::KeepOpen, &manager, &runtime) < 0) {
      state.SkipWithError("the data start failed");
    }
    loaded = manager->ZorvDataManagerModel()->PlayerClearStageList.Count();
  }
  // The count seen by the last timed start, which shows in the table whether the seeded records
  // were loaded.
  state.counters["clear records"] = static_cast<double>(loaded);
}
BENCHMARK(BM_SecondStartWith10000ClearRecords)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Keeps every result's time per iteration so the summary can compare them.
void PrintSummary(const TimesReporter& times) {
  const double open = times.Find("BM_SqlCipherOpenAndKey");
  const double shared = times.Find("BM_FreshInstallDataStart/0");
  const double perOperation = times.Find("BM_FreshInstallDataStart/1/iterations:2");
  // The main figures need all three results, so a run filtered down to fewer of them prints no
  // summary at all. The later lines are each left out on their own when their result is missing.
  if (open <= 0 || shared <= 0 || perOperation <= 0) return;
  std::printf("\nFresh-install data start: one connection %.1f ms, a connection per operation %.1f ms\n", shared,
              perOperation);
  // With 50 ms for one connection and 2000 ms for a connection per operation this prints 40.0x,
  // just on the target.
  std::printf("  per operation / one connection = %.1fx (target: at least 40x)\n", perOperation / shared);
  std::printf("  one connection / one open-and-key = %.2fx (target: at most 2x of %.1f ms)\n", shared / open, open);
  if (const double game = times.Find("BM_GameDatabaseOpen"); game > 0) {
    std::printf("The game's database open (key derived on two cores) / one open-and-key = %.2fx\n", game / open);
  }
  const double second = times.Find("BM_SecondDataStart");
  const double second10000 = times.Find("BM_SecondStartWith10000ClearRecords");
  if (second > 0) std::printf("Second data start / one open-and-key = %.2fx\n", second / open);
  if (second10000 > 0)
    std::printf("Second data start with 10,000 clear records / one open-and-key = %.2fx\n", second10000 / open);
}

}  // namespace

int main(int argc, char** argv) { return RunWithSummary(argc, argv, PrintSummary); }
