// What opening a result dialog costs, from the request to the end of its first frame: the
// dialog built from its template, set up (the needle gauge's segments, a skin model and its
// 1024 x 1024 render texture), shown, and one frame of the game run and its UI painted. Runs
// in the booted game on a fresh data folder. The budget is one frame (16.7 ms).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/UiPaintList.h"
#include "engine/ui/Ui.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/Popup.h"
#include "game/core/Service.h"
#include "game/data/entity/StageOrderEntity.h"
#include "game/popups/ClearPopup.h"
#include "game/popups/GameOverPopup.h"
#include "game/popups/ItemPopup.h"
#include "game/popups/NormalSkinPopup.h"
#include "game/popups/SkinGaugePopup.h"
#include "game/popups/SpecialSkinPopup.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/sdk/desktop/DesktopSdkSimulator.h"
#include "game/services/SkinService.h"
#include "game/services/StageService.h"
#include "tests/support/BootedGame.h"

namespace {

constexpr double kFrame = BootedGame::kFrame;

// Looks the order up by player stage number 1 and returns it by value, so each benchmark works on
// its own copy.
StageOrderEntity FirstOrder() { return Service::Stage()->GetStageOrderEntityByPlayerStageNum(1); }

// Runs the timed loop shared by the benchmarks below. `open` must create the dialog, set it up and
// return it, or return null if it could not be created. It is called after the clock starts, so
// creation and Init both count towards the result. Each dialog type reaches Show through its
// BasePopup base.
void MeasureOpening(benchmark::State& state, const std::function<BasePopup*()>& open) {
  engine::Runtime& runtime = BootedGame::Once().runtime();
  // Lives outside the loop and is cleared before each paint, so its size is that of one frame
  // rather than a running total.
  engine::UiPaintList paint;
  double slowest = 0;
  for (auto _ : state) {
    // A second clock beside the library's own: the library reports an average over the iterations,
    // which would hide one slow opening, while this one feeds the slowest-case counter.
    const auto start = std::chrono::steady_clock::now();
    BasePopup* popup = open();
    // SkipWithError does not leave the loop by itself. Without the return, Show would be called on
    // a null dialog.
    if (!popup) {
      state.SkipWithError("the dialog could not be opened");
      return;
    }
    popup->Show();
    // Stepped after Show and before the paint, so the painted frame is the first one the dialog
    // has taken part in.
    runtime.Step(kFrame);
    paint.Clear();
    engine::Ui::PaintAll(paint, {540, 960});
    benchmark::DoNotOptimize(paint.size());
    // Read before the cleanup below, in fractional milliseconds, so it can be held directly
    // against the 16.7 ms budget.
    slowest =
        std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    // Removing the dialog and running one more frame happen off the clock, so each iteration opens
    // its dialog without the last one's removal being charged to it.
    state.PauseTiming();
    ZorvPopupManager::Instance()->RemoveAll();
    runtime.Step(kFrame);
    state.ResumeTiming();
  }
  state.counters["slowest_ms"] = slowest;
}

// T must be the dialog class that belongs to `kind`. Callers check the result for null before Init
// and pass the null on, which MeasureOpening turns into a skipped benchmark.
template <class T>
T* Create(Popup kind) {
  return ZorvPopupManager::Instance()->Create<T>(kind);
}

void BM_OpenClearPopup(benchmark::State& state) {
  MeasureOpening(state, [] {
    auto* popup = Create<ClearPopup>(Popup::ClearPopup);
    if (popup) popup->Init(std::optional<StageOrderEntity>(FirstOrder()));
    return popup;
  });
}
BENCHMARK(BM_OpenClearPopup)->Unit(benchmark::kMillisecond);

// The same ClearPopup class under another kind, set up through the longer Init overload. The stage
// lookups run inside the callback, so their cost is part of the figure.
void BM_OpenClearPopupTestA(benchmark::State& state) {
  MeasureOpening(state, [] {
    auto* popup = Create<ClearPopup>(Popup::ClearPopupTestA);
    const StageOrderEntity order = FirstOrder();
    if (popup) popup->Init(42.0f, 12, order, *Service::Stage()->GetUnlockStageEntityByOrder(order));
    return popup;
  });
}
BENCHMARK(BM_OpenClearPopupTestA)->Unit(benchmark::kMillisecond);

void BM_OpenGameOverPopup(benchmark::State& state) {
  MeasureOpening(state, [] {
    auto* popup = Create<GameOverPopup>(Popup::GameOverPopup);
    const StageOrderEntity order = FirstOrder();
    if (popup) popup->Init(order.Id, *Service::Stage()->GetUnlockStageEntityByOrder(order));
    return popup;
  });
}
BENCHMARK(BM_OpenGameOverPopup)->Unit(benchmark::kMillisecond);

// Needs at least one skin of the type, since front() has no meaning on an empty list. The entity
// is returned by value, so it does not depend on the list staying alive.
SkinEntity FirstOf(SkinType type) { return Service::Skin()->GetSkinTypeList(type).front(); }

void BM_OpenSkinGaugePopup(benchmark::State& state) {
  MeasureOpening(state, [] {
    auto* popup = Create<SkinGaugePopup>(Popup::SkinGaugePopup);
    if (popup) popup->Init(FirstOf(SkinType::Normal), 1.0f);
    return popup;
  });
}
BENCHMARK(BM_OpenSkinGaugePopup)->Unit(benchmark::kMillisecond);

void BM_OpenNormalSkinPopup(benchmark::State& state) {
  MeasureOpening(state, [] {
    auto* popup = Create<NormalSkinPopup>(Popup::NormalSkinPopup);
    if (popup) popup->Init(FirstOf(SkinType::Normal));
    return popup;
  });
}
BENCHMARK(BM_OpenNormalSkinPopup)->Unit(benchmark::kMillisecond);

void BM_OpenItemPopup(benchmark::State& state) {
  MeasureOpening(state, [] {
    auto* popup = Create<ItemPopup>(Popup::ItemPopup);
    if (popup) popup->Init(FirstOf(SkinType::Item));
    return popup;
  });
}
BENCHMARK(BM_OpenItemPopup)->Unit(benchmark::kMillisecond);

void BM_OpenSpecialSkinPopup(benchmark::State& state) {
  MeasureOpening(state, [] {
    auto* popup = Create<SpecialSkinPopup>(Popup::SpecialSkinPopup);
    if (popup) popup->Init(FirstOf(SkinType::Special), nullptr);
    return popup;
  });
}
BENCHMARK(BM_OpenSpecialSkinPopup)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
