// What opening a skin dialog costs in the window: the dialog built and set up, and its first
// frame drawn, the dialog camera's 1024 x 1024 render texture made on the GPU and the model
// rendered into it, waiting for the GPU to finish. Runs on a private Xvfb in the booted game.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/FrameHooks.h"
#include "engine/core/Object.h"
#include "engine/render/UiPaintList.h"
#include "game/core/Popup.h"
#include "game/core/Service.h"
#include "game/ingame/InGameView.h"
#include "game/popups/NormalSkinPopup.h"
#include "game/popups/SkinGaugePopup.h"
#include "game/popups/UserSkinPopup.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/services/SkinService.h"
#include "render/Renderer.h"
#include "render/SceneCollector.h"
#include "render/SdlWindow.h"
#include "render/VirtualDisplay.h"
#include "tests/support/BootedGame.h"

namespace {

constexpr glm::ivec2 kScreen{540, 960};

struct Window {
  std::unique_ptr<render::VirtualDisplay> xvfb;
  std::unique_ptr<render::SdlWindow> window;
  std::unique_ptr<render::Renderer> renderer;
  std::string error;
};

Window& SharedWindow() {
  static Window shared = [] {
    Window w;
    w.xvfb = render::VirtualDisplay::Start(w.error);
    if (!w.xvfb) return w;
    render::WindowOptions options;
    options.vsync = false;  // measured frames are never held back by the refresh
    options.size = kScreen;
    options.hidden = true;
    w.window = render::SdlWindow::Open(options, w.error);
    if (w.window) w.renderer = std::make_unique<render::Renderer>();
    return w;
  }();
  return shared;
}

// `open` shows the dialog; `close` takes it away again between the measured frames.
void MeasureFirstFrame(
    benchmark::State& state, const std::function<BasePopup*()>& open,
    const std::function<void()>& close = [] { ZorvPopupManager::Instance()->RemoveAll(); }) {
  Window& shown = SharedWindow();
  if (!shown.renderer) {
    state.SkipWithError(("no window: " + shown.error).c_str());
    return;
  }
  engine::Runtime& runtime = BootedGame::Once().runtime();
  shown.renderer->SetMeasureGpu(true);
  render::SceneCollector collector;
  render::SceneFrame frame;
  engine::UiPaintList ui;
  const engine::FrameHookId draw = runtime.AddFrameHook(engine::FramePhase::Draw, [&] {
    collector.Collect(frame, ui, glm::vec2(kScreen));
    shown.renderer->RenderFrame(frame, ui, shown.window->DrawableSize(), 1.0f / 60.0f);
  });
  double slowest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (BasePopup* popup = open()) popup->Show();
    runtime.Step(BootedGame::kFrame);
    slowest =
        std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    state.PauseTiming();
    close();
    runtime.Step(BootedGame::kFrame);
    runtime.Step(BootedGame::kFrame);
    state.ResumeTiming();
  }
  runtime.RemoveFrameHook(draw);
  state.counters["slowest_ms"] = slowest;
}

// The same frame with no dialog opening: what the race scene's own drawing costs.
void BM_DrawFrameWithoutDialog(benchmark::State& state) {
  MeasureFirstFrame(state, [] { return static_cast<BasePopup*>(nullptr); });
}
BENCHMARK(BM_DrawFrameWithoutDialog)->Unit(benchmark::kMillisecond)->Iterations(60);

SkinEntity FirstNormalSkin() { return Service::Skin()->GetSkinTypeList(SkinType::Normal).front(); }

void BM_DrawNewNormalSkinPopup(benchmark::State& state) {
  MeasureFirstFrame(state, []() -> BasePopup* {
    auto* popup = ZorvPopupManager::Instance()->Create<NormalSkinPopup>(Popup::NormalSkinPopup);
    if (popup) popup->Init(FirstNormalSkin());
    return popup;
  });
}
BENCHMARK(BM_DrawNewNormalSkinPopup)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_DrawNewSkinGaugePopup(benchmark::State& state) {
  MeasureFirstFrame(state, []() -> BasePopup* {
    auto* popup = ZorvPopupManager::Instance()->Create<SkinGaugePopup>(Popup::SkinGaugePopup);
    if (popup) popup->Init(FirstNormalSkin(), 1.0f);
    return popup;
  });
}
BENCHMARK(BM_DrawNewSkinGaugePopup)->Unit(benchmark::kMillisecond)->Iterations(60);

// The race screen's skin offer, built with the scene: its opening is the skin's picture and the
// dialog's first drawing.
UserSkinPopup* RaceSkinOffer() {
  const InGameView* view = engine::Object::FindObjectOfType<InGameView>();
  return view ? view->_userSkinPopup.get() : nullptr;
}

void BM_DrawUserSkinOffer(benchmark::State& state) {
  if (!RaceSkinOffer()) {
    state.SkipWithError("the race screen has no skin offer");
    return;
  }
  MeasureFirstFrame(
      state,
      []() -> BasePopup* {
        UserSkinPopup* offer = RaceSkinOffer();
        offer->Init(nullptr);
        offer->gameObject()->SetActive(true);
        return nullptr;
      },
      [] { RaceSkinOffer()->gameObject()->SetActive(false); });
}
BENCHMARK(BM_DrawUserSkinOffer)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

BENCHMARK_MAIN();
