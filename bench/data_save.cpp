// Writing the clear-stage list of a player with 10,000 clear records after one clear, beside one
// SQLCipher open-and-key measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "DataBenchSupport.h"
#include "bench/SummaryMain.h"

namespace {

void BM_SaveClearStageList10000(benchmark::State& state) {
  BenchDataFolder folder;
  engine::Runtime runtime;
  ZorvDataManager* manager = nullptr;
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
    clear.StageId = 1 + i % 20;
    clears.Add(clear);
  }
  // The records are on disk before the clears that are timed.
  if (model.SavePlayerStageData() != 0) state.SkipWithError("the first save failed");
  int round = 0;
  for (auto _ : state) {
    ++round;
    clears[static_cast<size_t>(round % 10000)].ClearTime = round;  // touches the list, as a clear does
    if (model.SavePlayerStageData() != 0) state.SkipWithError("the save failed");
  }
  state.counters["rows"] = static_cast<double>(clears.Count());
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(clears.Count()));
}
BENCHMARK(BM_SaveClearStageList10000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SqlCipherOpenAndKey)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void PrintSummary(const TimesReporter& times) {
  const double save = times.Find("BM_SaveClearStageList10000");
  const double open = times.Find("BM_SqlCipherOpenAndKey");
  if (save <= 0 || open <= 0) return;
  std::printf("\nSave after one clear with 10,000 records: %.3f ms = %.3fx one open-and-key (%.1f ms)\n", save,
              save / open, open);
}

}  // namespace

int main(int argc, char** argv) { return RunWithSummary(argc, argv, PrintSummary); }
