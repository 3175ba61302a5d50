// Writing the clear-stage list of a player with 10,000 clear records.
#include <benchmark/benchmark.h>

#include "DataBenchSupport.h"

namespace {

// Times only the save: the data start and the filling of the list happen before the loop.
void BM_SaveClearStageList10000(benchmark::State& state) {
  BenchDataFolder folder;
  engine::Runtime runtime;
  ZorvDataManager* manager = nullptr;
  // Passing in a runtime keeps it alive after the start, so `manager` can be used below.
  if (RunDataStart(folder.Path(), ConnectionPolicy::KeepOpen, &manager, &runtime) < 0) {
    state.SkipWithError("the data start failed");
    return;
  }
  auto& model = *manager->ZorvDataManagerModel();
  auto& clears = model.PlayerClearStageList;
  for (int i = 0; i < 10000; ++i) {
    PlayerClearStageEntity clear;
    clear.Id = clears.CreateIndex();
    clear.OrderId = clear.Id;
    // Stage ids cycle through 1 to 20, which gives 500 records per stage.
    clear.StageId = 1 + i % 20;
    clears.Add(clear);
  }
  int round = 0;
  for (auto _ : state) {
    ++round;
    // Round 1 touches index 1, and round 10,000 wraps to index 0.
    clears[static_cast<size_t>(round % 10000)].ClearTime = round;  // touches the list, as a clear does
    if (model.SavePlayerStageData() != 0) state.SkipWithError("the save failed");
  }
  state.counters["rows"] = static_cast<double>(clears.Count());
  // Counts the whole list per save, so the reported rate is in rows.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(clears.Count()));
}
BENCHMARK(BM_SaveClearStageList10000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
