// What refreshing the last good copy at a stage's end costs the frames, for a player with 10,000
// clear records in the race scene: the main thread's frame time from the frame that asks for the
// copy (as the stage end does) until the worker has written it, against the frames just before.
// The program runs on two cores (cores 0 and 1), as the slowest machines the game aims at. The
// frames run back to back, so every one of them overlaps the worker's copy while it is made.
#include <benchmark/benchmark.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "DataBenchSupport.h"
#include "bench/SummaryMain.h"
#include "game/core/GD.h"
#include "game/data/ZorvDataManager.h"
#include "game/data/ZorvDataManagerModel.h"
#include "tests/support/BootedGame.h"

namespace {

constexpr int kClearRecords = 10000;
// Back-to-back frames before the ask, and after it (longer than a copy takes).
constexpr std::chrono::milliseconds kFramesSpan{150};

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

engine::Runtime& PlayerWithManyClears() {
  static engine::Runtime& game = []() -> engine::Runtime& {
    engine::Runtime& booted = BootedGame::Once().runtime();
    AddClearRecords(*GD::I(), kClearRecords);
    GD::M()->SavePlayerStageData();
    GD::I()->FinishLastGoodCopy();
    return booted;
  }();
  return game;
}

// One frame of the game; its wall time.
double Frame(engine::Runtime& game) {
  const auto begin = Clock::now();
  game.Step(BootedGame::kFrame);
  return Milliseconds(Clock::now() - begin);
}

// Back-to-back frames for `span`, their times added to `times`.
void Frames(engine::Runtime& game, std::vector<double>& times) {
  for (const auto end = Clock::now() + kFramesSpan; Clock::now() < end;) times.push_back(Frame(game));
}

double Quantile(std::vector<double> times, double q) {
  if (times.empty()) return 0;
  std::sort(times.begin(), times.end());
  return times[static_cast<size_t>(q * static_cast<double>(times.size() - 1))];
}

void BM_CopyRefreshAtStageEnd(benchmark::State& state) {
  engine::Runtime& game = PlayerWithManyClears();
  std::vector<double> before;
  std::vector<double> during;
  std::vector<double> asks;
  for (auto _ : state) {
    Frames(game, before);
    // What the stage end adds to its frame: the ask, as the game's stage-end hook makes it.
    const auto begin = Clock::now();
    GD::I()->KeepLastGoodCopy();
    asks.push_back(Milliseconds(Clock::now() - begin));
    Frames(game, during);
    if (!GD::I()->FinishLastGoodCopy()) state.SkipWithError("the copy failed");
  }
  state.counters["ask_median_ms"] = Quantile(asks, 0.5);
  state.counters["ask_max_ms"] = Quantile(asks, 1.0);
  state.counters["frame_max_before_ms"] = Quantile(before, 1.0);
  state.counters["frame_max_during_ms"] = Quantile(during, 1.0);
  state.counters["frame_p999_before_ms"] = Quantile(before, 0.999);
  state.counters["frame_p999_during_ms"] = Quantile(during, 0.999);
  const auto over2ms = [](const std::vector<double>& times) {
    return static_cast<double>(std::count_if(times.begin(), times.end(), [](double t) { return t > 2.0; }));
  };
  state.counters["frames_over_2ms_before"] = over2ms(before);
  state.counters["frames_over_2ms_during"] = over2ms(during);
  state.counters["frames"] = static_cast<double>(during.size());
}
BENCHMARK(BM_CopyRefreshAtStageEnd)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

void PinToTwoCores() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  CPU_SET(0, &cores);
  CPU_SET(1, &cores);
  if (sched_setaffinity(0, sizeof cores, &cores) != 0) std::perror("running on every core instead of two");
}

}  // namespace

int main(int argc, char** argv) {
  PinToTwoCores();
  return RunWithSummary(argc, argv, [](const TimesReporter&) {
    std::printf("\nFrames of the %lld ms before the ask against the %lld ms after it, while the copy is made.\n",
                static_cast<long long>(kFramesSpan.count()), static_cast<long long>(kFramesSpan.count()));
  });
}
