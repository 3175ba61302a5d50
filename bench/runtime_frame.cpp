// Frame cost of the runtime: many objects with an (empty) Update each, and many routines that
// wait for the next frame in a loop.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/routine/Wait.h"

namespace {

// Times Runtime::Step under two loads, many objects with an Update and many routines that resume
// on each frame, against an empty runtime as the baseline. Each benchmark owns its Runtime and
// creates its objects before the timed loop. Where there is something to start, one untimed step
// comes first, so the loop measures settled frames.
class EmptyUpdate : public engine::Behaviour {
 protected:
  void Update() override {}
};

class Idle : public engine::Behaviour {};

// Has no exit of its own. The counter is held by reference across suspensions, so it must stay
// alive for as long as the routine can resume.
engine::Routine WaitEveryFrame(int64_t& resumes) {
  while (true) {
    co_await engine::Wait::NextFrame();
    ++resumes;
  }
}

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Runtime runtime;
  for (int64_t i = 0; i < state.range(0); ++i) engine::GameObject::Create("Obj")->AddComponent<EmptyUpdate>();
  runtime.Step(1 / 60.0);  // Start
  for (auto _ : state) runtime.Step(1 / 60.0);
  state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameResumingWaitingRoutines(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Runtime runtime;
  int64_t resumes = 0;
  auto* host = engine::GameObject::Create("Host")->AddComponent<Idle>();
  for (int64_t i = 0; i < state.range(0); ++i) host->StartRoutine(WaitEveryFrame(resumes));
  runtime.Step(1 / 60.0);
  // Drops whatever the untimed step counted, so that resumes divided by iterations covers the
  // timed frames alone.
  resumes = 0;
  for (auto _ : state) runtime.Step(1 / 60.0);
  state.counters["resumes/frame"] = static_cast<double>(resumes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameResumingWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Baseline: the same runtime with nothing in it.
void BM_EmptyFrame(benchmark::State& state) {
  engine::Runtime runtime;
  for (auto _ : state) runtime.Step(1 / 60.0);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
