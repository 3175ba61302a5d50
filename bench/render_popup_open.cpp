// What the first drawn frame of a newly opened treasure chest costs the renderer, its 1024 x 1024
// render texture for the prize model included (the framebuffer is made on that frame), against a
// frame of the same race scene without the chest. Mesa's software renderer under its own Xvfb;
// the game booted to its race scene on a temporary data folder.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "DataBenchSupport.h"
#include "content/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"
#include "game/core/GD.h"
#include "game/core/GlobalSceneName.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/popups/SelectBoxPopup.h"
#include "game/sdk/desktop/DesktopSdkSimulator.h"
#include "render/Renderer.h"
#include "render/SceneCollector.h"
#include "render/SdlWindow.h"
#include "render/VirtualDisplay.h"

namespace {

constexpr glm::ivec2 kSize{540, 960};

struct Stage {
  std::unique_ptr<render::VirtualDisplay> xvfb;
  std::unique_ptr<render::SdlWindow> window;
  std::unique_ptr<render::Renderer> renderer;
  BenchDataFolder folder;
  std::unique_ptr<engine::Runtime> runtime;
  render::SceneCollector collector;
  render::SceneFrame scene;
  engine::UiPaintList ui;
  std::string error;

  bool Open() {
    engine::Log::SetConsoleEnabled(false);
    xvfb = render::VirtualDisplay::Start(error);
    if (!xvfb) return false;
    render::WindowOptions options;
    options.vsync = false;  // measured frames are never held back by the refresh
    options.size = kSize;
    options.hidden = true;
    window = render::SdlWindow::Open(options, error);
    if (!window) return false;
    renderer = std::make_unique<render::Renderer>();
    renderer->SetOffscreenSize(kSize);
    engine::Application::SetPersistentDataPath(folder.Path());
    engine::Screen::SetSize(kSize.x, kSize.y);
    Nalvex::DesktopSdkSimulator::Install({});
    GameContent::Register();
    runtime = std::make_unique<engine::Runtime>();
    engine::SceneManager::LoadScene(GlobalSceneName::Loading);
    for (int frame = 0; frame < 240 && engine::SceneManager::GetActiveScene().name() != GlobalSceneName::InGame;
         ++frame) {
      runtime->Step(1 / 60.0);
    }
    return engine::SceneManager::GetActiveScene().name() == GlobalSceneName::InGame;
  }
  void Frame() {
    runtime->Step(1 / 60.0);
    collector.Collect(scene, ui, glm::vec2(kSize));
    renderer->RenderFrame(scene, ui, kSize, 1 / 60.0f);
    renderer->ReadFrame({1, 1});  // waits for the GPU to finish the frame
  }
};

std::optional<SkinEntity> FirstNormalSkin() {
  for (const SkinEntity& skin : GD::M()->SkinList) {
    if (skin.SkinType == SkinType::Normal) return skin;
  }
  return std::nullopt;
}

void BM_DrawRaceFrame(benchmark::State& state) {
  Stage stage;
  if (!stage.Open()) {
    state.SkipWithError(stage.error.c_str());
    return;
  }
  for (auto _ : state) stage.Frame();
}
BENCHMARK(BM_DrawRaceFrame)->Unit(benchmark::kMillisecond);

void BM_DrawFirstChestFrame(benchmark::State& state) {
  Stage stage;
  if (!stage.Open()) {
    state.SkipWithError(stage.error.c_str());
    return;
  }
  const std::optional<SkinEntity> prize = FirstNormalSkin();
  for (auto _ : state) {
    SelectBoxPopup* chest = SelectBoxPopup::Open(prize);
    stage.Frame();
    state.PauseTiming();
    chest->ReleaseRenderTexture();
    engine::Object::Destroy(chest->gameObject());
    stage.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DrawFirstChestFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
