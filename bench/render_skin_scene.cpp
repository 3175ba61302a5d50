// The skin scene's first frame as the window draws it, with every cell's thumbnail painted: on the
// first visit (a renderer that has drawn nothing of the scene yet, so each skin's model is rendered
// into its picture and uploaded; `model_pictures` counts them) and on later frames (the pictures
// come from the renderer's cache). The real game is
// booted once; each first-visit iteration takes a new renderer, warmed on an empty frame so its
// shaders are built before the clock starts. Meant for Xvfb with Mesa's software renderer:
//   LP_NUM_THREADS=2 taskset -c 0,1 build/bench/bench_render_skin_scene
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"
#include "game/core/GlobalSceneName.h"
#include "render/Renderer.h"
#include "render/SceneCollector.h"
#include "render/SdlWindow.h"
#include "render/VirtualDisplay.h"
#include "tests/support/BootedGame.h"

namespace {

constexpr glm::ivec2 ScreenSize{540, 960};

struct Display {
  std::unique_ptr<render::VirtualDisplay> xvfb;
  std::unique_ptr<render::SdlWindow> window;
  std::string error;
};

Display& SharedDisplay() {
  static Display display = [] {
    Display d;
    d.xvfb = render::VirtualDisplay::Start(d.error);
    if (!d.xvfb) return d;
    render::WindowOptions options;
    options.vsync = false;
    options.size = ScreenSize;
    options.resizable = false;
    d.window = render::SdlWindow::Open(options, d.error);
    return d;
  }();
  return display;
}

// Draws the scene as it stands and waits for the GPU; returns the seconds it took.
double DrawFrame(render::Renderer& renderer, render::SdlWindow& window) {
  render::SceneCollector collector;
  render::SceneFrame frame;
  engine::UiPaintList ui;
  const auto start = std::chrono::steady_clock::now();
  collector.Collect(frame, ui, glm::vec2(ScreenSize));
  renderer.RenderFrame(frame, ui, window.DrawableSize(), 1.0f / 60.0f);
  renderer.FinishFrame();
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  window.Swap();
  window.PollEvents();
  return seconds;
}

void OpenSkinScene(engine::Runtime& runtime) {
  engine::SceneManager::LoadScene(GlobalSceneName::Skin);
  runtime.Step(BootedGame::kFrame);
  runtime.Step(BootedGame::kFrame);
}

void BackToRace(engine::Runtime& runtime) {
  engine::SceneManager::LoadScene(GlobalSceneName::InGame);
  runtime.Step(BootedGame::kFrame);
}

void RunSkinScene(benchmark::State& state, bool firstVisit) {
  Display& display = SharedDisplay();
  if (!display.window) {
    state.SkipWithError(("no display: " + display.error).c_str());
    return;
  }
  engine::Screen::SetSize(ScreenSize.x, ScreenSize.y);
  engine::Ui::SetScreenSize(ScreenSize);
  engine::Runtime& runtime = BootedGame::Once().runtime();
  // One renderer at a time: the UI backend takes one.
  std::unique_ptr<render::Renderer> renderer;
  if (!firstVisit) {
    renderer = std::make_unique<render::Renderer>();
    OpenSkinScene(runtime);
    DrawFrame(*renderer, *display.window);
  }
  for (auto _ : state) {
    if (firstVisit) {
      state.PauseTiming();
      BackToRace(runtime);
      renderer.reset();
      renderer = std::make_unique<render::Renderer>();
      engine::UiPaintList nothing;
      renderer->RenderFrame({}, nothing, display.window->DrawableSize(), 1.0f / 60.0f);
      renderer->FinishFrame();
      OpenSkinScene(runtime);
      state.ResumeTiming();
      state.SetIterationTime(DrawFrame(*renderer, *display.window));
      state.counters["model_pictures"] = renderer->thumbnails().renders();
    } else {
      runtime.Step(BootedGame::kFrame);
      state.SetIterationTime(DrawFrame(*renderer, *display.window));
    }
  }
  BackToRace(runtime);
}

void BM_SkinSceneFirstFrameFirstVisit(benchmark::State& state) { RunSkinScene(state, true); }
void BM_SkinSceneFrameCached(benchmark::State& state) { RunSkinScene(state, false); }

}  // namespace

BENCHMARK(BM_SkinSceneFirstFrameFirstVisit)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_SkinSceneFrameCached)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(120);
BENCHMARK_MAIN();
