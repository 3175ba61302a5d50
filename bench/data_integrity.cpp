// What the database check at open and the last good copy add to a start, for a player with
// 10,000 clear records: SQLite's quick check of every page against the key derivation that every
// start pays anyway, and the online backup into the copy. The summary compares them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "DataBenchSupport.h"
#include "bench/SummaryMain.h"
#include "game/data/DatabaseHealth.h"
#include "game/data/LastGoodCopy.h"
#include "game/data/SaveFileUtility.h"
#include "game/data/SqlCipher.h"

namespace {

constexpr int kClearRecords = 10000;

// A data folder after a start of a player with 10,000 clear records, made once.
const BenchDataFolder& PlayerWithManyClears() {
  static const auto folder = [] {
    auto made = std::make_unique<BenchDataFolder>();
    ZorvDataManager* manager = nullptr;
    engine::Runtime runtime;
    RunDataStart(made->Path(), ConnectionPolicy::KeepOpen, &manager, &runtime);
    AddClearRecords(*manager, kClearRecords);
    manager->ZorvDataManagerModel()->SavePlayerStageData();
    return made;
  }();
  return *folder;
}

std::unique_ptr<EncryptedDatabase> OpenPlayerDatabase() {
  const auto& folder = PlayerWithManyClears();
  const std::string key = SaveFileUtility::ReadKeyEntry(folder.Path() / "Data.bytes", "DBKey");
  return std::make_unique<EncryptedDatabase>((folder.Path() / "tmp.png").string(), [key] { return key; });
}

// Open, key and first read: the key derivation of every start.
void BM_KeyDerivation(benchmark::State& state) {
  for (auto _ : state) {
    auto database = OpenPlayerDatabase();
    benchmark::DoNotOptimize(database->Acquire());
  }
}
BENCHMARK(BM_KeyDerivation)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The quick check on a connection that has just opened, as at a start: every page is read from
// the file and decrypted once.
void BM_QuickCheckAt10000ClearRecords(benchmark::State& state) {
  int64_t pages = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto database = OpenPlayerDatabase();
    database->Acquire();
    state.ResumeTiming();
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(database->Handle(), "PRAGMA quick_check;", -1, &check, nullptr);
    while (sqlite3_step(check) == SQLITE_ROW) {
    }
    sqlite3_finalize(check);
    state.PauseTiming();
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(database->Handle(), "PRAGMA page_count;", -1, &count, nullptr);
    if (sqlite3_step(count) == SQLITE_ROW) pages = sqlite3_column_int64(count, 0);
    sqlite3_finalize(count);
    database.reset();
    state.ResumeTiming();
  }
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_QuickCheckAt10000ClearRecords)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The last good copy kept at the end of a start: online backup, flush and rename.
void BM_KeepLastGoodCopyAt10000ClearRecords(benchmark::State& state) {
  auto database = OpenPlayerDatabase();
  database->Acquire();
  for (auto _ : state) {
    if (LastGoodCopy::Keep(*database)) state.SkipWithError("the copy failed");
  }
}
BENCHMARK(BM_KeepLastGoodCopyAt10000ClearRecords)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void PrintSummary(const TimesReporter& times) {
  const double derivation = times.Find("BM_KeyDerivation");
  const double check = times.Find("BM_QuickCheckAt10000ClearRecords");
  const double copy = times.Find("BM_KeepLastGoodCopyAt10000ClearRecords");
  if (derivation <= 0 || check <= 0) return;
  std::printf("\nAt %d clear records: key derivation %.1f ms, quick check %.1f ms (%.2fx of the derivation)\n",
              kClearRecords, derivation, check, check / derivation);
  if (copy > 0) std::printf("  last good copy %.1f ms (%.2fx of the derivation)\n", copy, copy / derivation);
}

}  // namespace

int main(int argc, char** argv) { return RunWithSummary(argc, argv, PrintSummary); }
