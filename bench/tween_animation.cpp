// Frame cost of many tweens and animators running at once (one frame of the runtime each).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"

namespace {

// All objects and tweens are made before the loop, so only the runtime's frames are timed.
void MovingTweens(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Runtime runtime;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* mover = engine::GameObject::Create("Mover");
    // One pass lasts 1e6 seconds, or 60 million steps of 1/60 s, and the loop count of -1 repeats
    // it without end. No tween finishes during the run, so the load stays constant.
    tween::DOMove(*mover->transform(), {0, 0, 100}, 1e6f).SetLoops(-1, tween::LoopType::Yoyo);
  }
  for (auto _ : state) runtime.Step(1.0 / 60.0);
  // Read after the loop, so the report shows how many tweens were still active once the measured
  // frames had run.
  state.counters["tweens"] = static_cast<double>(tween::ActiveTweenCount());
}
BENCHMARK(MovingTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same load as the straight moves, but along four waypoints and with the walker's facing set
// as well, so each tween has more to work out per frame.
void PathTweens(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Runtime runtime;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* walker = engine::GameObject::Create("Walker");
    tween::DOPath(*walker->transform(), {{5, 0, 5}, {0, 0, 10}, {5, 0, 15}, {0, 0, 20}}, 1e6f)
        .SetLookAt(0.05f)
        .SetLoops(-1, tween::LoopType::Yoyo);
  }
  for (auto _ : state) runtime.Step(1.0 / 60.0);
}
BENCHMARK(PathTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

void Animators(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Runtime runtime;
  // One controller is shared by all the animators, so the count scales the playing animators and
  // not the state definitions.
  auto controller = std::make_shared<engine::AnimatorController>("Body");
  controller->AddState(0, engine::AnimatorController::State("Run", 0.5f, true).WithSpeedParameter("RunSpeed"));
  controller->AddState(
      0,
      engine::AnimatorController::State("Grow", 1.0f, true).WithCurve(engine::PropertyCurve::LocalScale(0.8f, 1.0f)));
  controller->AddFloat("RunSpeed", 1);
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* animator = engine::GameObject::Create("Body")->AddComponent<engine::Animator>(controller);
    // Alternates by index: with 1000 bodies, 500 play Run, whose speed hangs on a parameter, and
    // 500 play Grow, which drives a scale curve.
    animator->Play(i % 2 == 0 ? "Run" : "Grow");
  }
  for (auto _ : state) runtime.Step(1.0 / 60.0);
}
BENCHMARK(Animators)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
