// Frames per second of the desktop renderer at 540 x 960 and at 1080 x 1920: 500 lit boxes
// under a full-screen UI, a race in full swing built from the race's templates (the painted
// course, a field with its items, a gimmick in every lane, five animated runners in their skins
// with their effects) under the same UI, and the booted game's own race (the stage the window
// shows after the boot, its HUD and stick, the bot at the user's character) drawn as the window
// draws it: each frame ends with the renderer's fence (waiting for the frame before it) and the
// swap, and the booted race keeps its frame budget as the window does, so its figures say
// which share of the window's resolution the scene was drawn at (`scene_scale`, the mean over
// the measured frames, and `last_scene_scale`) and how long the frames took to prepare, draw and
// swap (`work_p99_ms`, `work_max_ms`, `over_16_7ms_percent`). Meant for Xvfb with Mesa's
// software renderer on two cores:
//   LP_NUM_THREADS=2 taskset -c 0,1 build/bench/bench_render_fps
// It always starts its own Xvfb, so the figure does not depend on the desktop it runs on. With
// PLIMBO_BENCH_PICTURE=FILE.png the booted race's last measured frame is written to FILE.png.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/race/RaceContent.h"
#include "content/screens/RaceHudPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/FontGlyphs.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/VirtualCamera.h"
#include "game/autoplay/RaceBot.h"
#include "game/core/Autoplayers.h"
#include "render/Renderer.h"
#include "render/SceneCollector.h"
#include "render/SdlWindow.h"
#include "render/VirtualDisplay.h"
#include "support/RaceStageScene.h"
#include "tests/support/BootedGame.h"

namespace {

// The HUD below is laid out for this size and scaled to the window's.
constexpr glm::vec2 HudLayoutSize{540, 960};
constexpr int BoxCount = 500;

struct Display {
  std::unique_ptr<render::VirtualDisplay> xvfb;
  std::unique_ptr<render::SdlWindow> window;
  std::unique_ptr<render::Renderer> renderer;
  glm::ivec2 size{0, 0};
  std::string error;
};

// One Xvfb for the whole run, and a window of the asked size (the last one asked for is kept:
// the benchmarks of one size run one after the other).
Display& DisplayOfSize(glm::ivec2 size) {
  static Display display;
  if (display.size == size && display.renderer) return display;
  engine::Log::SetConsoleEnabled(false);
  if (!display.xvfb) display.xvfb = render::VirtualDisplay::Start(display.error);
  if (!display.xvfb) return display;
  display.renderer.reset();  // its GL objects go with the old window's context
  display.window.reset();
  render::WindowOptions options;
  options.vsync = false;  // measured frames are never held back by the refresh
  options.size = size;
  options.resizable = false;
  display.window = render::SdlWindow::Open(options, display.error);
  display.size = size;
  if (display.window) {
    std::printf("OpenGL renderer: %s, %dx%d\n", display.window->glRendererName().c_str(), size.x, size.y);
    display.renderer = std::make_unique<render::Renderer>();
  }
  return display;
}

glm::ivec2 SizeOf(const benchmark::State& state) {
  return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

// A paint list laid out for HudLayoutSize, stretched to a screen `factor` times as large.
engine::UiPaintList Scaled(const engine::UiPaintList& list, float factor) {
  engine::UiPaintList scaled;
  for (engine::UiPaintCommand command : list.commands()) {
    std::visit(
        [factor](auto& paint) {
          if constexpr (requires { paint.box; }) {
            paint.box.min *= factor;
            paint.box.max *= factor;
          }
          if constexpr (requires { paint.fontSize; }) paint.fontSize *= factor;
          if constexpr (requires { paint.cornerRadius; }) paint.cornerRadius *= factor;
        },
        command);
    scaled.Add(std::move(command));
  }
  return scaled;
}

// The p-th fraction of the sorted durations.
double Percentile(std::vector<double> seconds, double p) {
  if (seconds.empty()) return 0.0;
  std::sort(seconds.begin(), seconds.end());
  return seconds[std::min(seconds.size() - 1, static_cast<size_t>(p * static_cast<double>(seconds.size())))];
}

// A full-screen UI: the in-game HUD from the top bar to the gauge at the bottom, optionally under
// the translucent screen-wide blocker an open dialog puts behind itself.
engine::UiPaintList HudPaint(bool dialogBlocker) {
  static const auto coin = engine::Sprite::Named("Icon/Coin");
  static const auto key = engine::Sprite::Named("Icon/Key");
  static const auto thumb = engine::Sprite::Named("Sprites/Skin/Chara01");
  engine::UiPaintList ui;
  if (dialogBlocker) ui.Add(engine::UiPaintRect{{{0, 0}, {540, 960}}, {0.0f, 0.0f, 0.1f, 0.25f}, 0});
  ui.Add(engine::UiPaintRect{{{140, 24}, {400, 84}}, {1, 1, 1, 0.85f}, 20});
  engine::UiPaintText stage;
  stage.box = {{140, 24}, {400, 84}};
  stage.text = "关卡 12";
  stage.fontSize = 36;
  ui.Add(stage);
  for (int i = 0; i < 2; ++i) {
    const float y = 110.0f + 60.0f * float(i);
    ui.Add(engine::UiPaintRect{{{330, y}, {520, y + 48}}, {0, 0, 0, 0.5f}, 24});
    engine::UiPaintImage icon;
    icon.box = {{334, y + 4}, {374, y + 44}};
    icon.sprite = i == 0 ? coin.get() : key.get();
    ui.Add(icon);
    engine::UiPaintText amount;
    amount.box = {{380, y}, {510, y + 48}};
    amount.text = i == 0 ? "12345" : "2";
    amount.fontSize = 30;
    amount.color = {1, 1, 1, 1};
    amount.align = engine::UiTextAlign::MiddleRight;
    ui.Add(amount);
  }
  engine::UiPaintImage gauge;
  gauge.box = {{60, 860}, {480, 900}};
  gauge.color = {1, 0.8f, 0.2f, 1};
  gauge.filled = true;
  gauge.fillAmount = 0.6f;
  ui.Add(gauge);
  engine::UiPaintImage skin;
  skin.box = {{20, 110}, {120, 210}};
  skin.sprite = thumb.get();
  ui.Add(skin);
  engine::UiPaintText hint;
  hint.box = {{40, 760}, {500, 840}};
  hint.text = "奖励关卡  力量  继续";
  hint.fontSize = 34;
  hint.color = {1, 1, 1, 1};
  hint.outlineWidth = 2;
  ui.Add(hint);
  return ui;
}

// A box that turns a little every frame, as a game object would.
class Spinner : public engine::Component {
 protected:
  void Update() override { transform()->Rotate({0, 1, 0}, 90.0f * engine::Time::deltaTime()); }
};

// The HUD as a canvas would paint it, at the screen's size.
class Hud : public engine::Component, public engine::IUiPaintSource {
 public:
  Hud(bool dialogBlocker, glm::ivec2 screen)
      : paint(Scaled(HudPaint(dialogBlocker), static_cast<float>(screen.x) / HudLayoutSize.x)) {}
  void Paint(engine::UiPaintList& list, glm::vec2) const override {
    for (const auto& command : paint.commands()) list.Add(command);
  }
  engine::UiPaintList paint;
};

// The course: a ground, 500 lit boxes that turn, a sun, the camera rig and the HUD.
void BuildScene(bool dialogBlocker, glm::ivec2 screen) {
  auto ground = std::make_shared<engine::Material>("Ground", engine::Color(0.5f, 0.75f, 0.4f, 1));
  engine::GameObject* plane = engine::GameObject::Create("Ground");
  plane->AddComponent<engine::MeshRenderer>(engine::MeshKind::Plane, ground);
  plane->transform()->SetLocalScale({2, 1, 12});
  std::vector<std::shared_ptr<engine::Material>> colours;
  for (int i = 0; i < 7; ++i) {
    colours.push_back(std::make_shared<engine::Material>(
        "Box", engine::Color(0.3f + 0.1f * float(i), 0.4f, 0.9f - 0.1f * float(i), 1)));
  }
  for (int i = 0; i < BoxCount; ++i) {
    engine::GameObject* box = engine::GameObject::Create("Box");
    box->AddComponent<engine::MeshRenderer>(engine::MeshKind::Box, colours[static_cast<size_t>(i % 7)]);
    box->AddComponent<Spinner>();
    box->transform()->SetPosition({float(i % 10) * 1.6f - 7.2f, 0.5f, float(i / 10) * 1.6f});
    box->transform()->SetLocalScale(glm::vec3(0.8f));
  }
  engine::GameObject::Create("Sun")->AddComponent<engine::Light>()->transform()->SetEulerAngles({50, -30, 0});
  engine::GameObject* rig = engine::GameObject::Create("Main Camera");
  rig->SetTag(engine::Camera::MainCameraTag);
  rig->AddComponent<engine::Camera>()->farClipPlane = 300;
  rig->AddComponent<engine::CameraBrain>();
  auto* follow = engine::GameObject::Create("Follow")->AddComponent<engine::VirtualCamera>();
  follow->transform()->SetPosition({0, 9, -10});
  follow->transform()->SetEulerAngles({35, 0, 0});
  engine::GameObject::Create("Canvas")->AddComponent<Hud>(dialogBlocker, screen);
  engine::RenderSettings::Current().fog = true;
  engine::RenderSettings::Current().fogStartDistance = 40;
  engine::RenderSettings::Current().fogEndDistance = 90;
}

// The race: five runners in the middle of the first field, the follow camera behind the user's.
void BuildRaceScene(glm::ivec2 screen) {
  static const bool registered = [] {
    RaceContent::Register();
    return true;
  }();
  (void)registered;
  RaceStageScene::BuildCourse({"Tricycle01", "Swim01", "PushWall01", "BreakWall01"});
  const auto runners = RaceStageScene::RaceInFullSwing();
  for (const auto& runner : runners) RaceStageScene::AddRunner(runner);
  RaceStageScene::AddFollowCamera(runners.front().position);
  engine::GameObject::Create("Canvas")->AddComponent<Hud>(false, screen);
}

enum class Scene { Boxes, BoxesUnderDialog, Race };

void RunFrames(benchmark::State& state, bool splitCosts, Scene which) {
  const glm::ivec2 screen = SizeOf(state);
  Display& display = DisplayOfSize(screen);
  if (!display.renderer) {
    state.SkipWithError(("no display: " + display.error).c_str());
    return;
  }
  engine::FontGlyphs::AddGlyphText("关卡 12 奖励关卡 力量 继续");
  display.renderer->SetMeasureGpu(splitCosts);
  engine::Runtime runtime;
  engine::RenderSettings::Reset();
  engine::Screen::SetSize(screen.x, screen.y);
  if (which == Scene::Race) {
    BuildRaceScene(screen);
  } else {
    BuildScene(which == Scene::BoxesUnderDialog, screen);
  }
  render::SceneCollector collector;
  render::SceneFrame frame;
  engine::UiPaintList ui;
  double draw = 0, collect = 0, scene = 0, uiCost = 0, swap = 0, step = 0;
  double shapes = 0, translucent = 0, drawCalls = 0;  // of the last frame
  // The front-end draws in the runtime's Draw phase, as the window driver does.
  runtime.AddFrameHook(engine::FramePhase::Draw, [&] {
    const auto start = std::chrono::steady_clock::now();
    collector.Collect(frame, ui, glm::vec2(screen));
    const auto collected = std::chrono::steady_clock::now();
    display.renderer->RenderFrame(frame, ui, display.window->DrawableSize(), 1.0f / 60.0f);
    display.renderer->FinishFrame();
    collect += std::chrono::duration<double>(collected - start).count();
    scene += display.renderer->lastTimings().sceneSeconds;
    uiCost += display.renderer->lastTimings().uiSeconds;
    draw += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    shapes = 0, translucent = 0;
    for (const auto& pass : frame.passes) {
      shapes += static_cast<double>(pass.instances.size());
      for (const auto& instance : pass.instances) translucent += instance.color.a < 1.0f ? 1 : 0;
    }
    drawCalls = static_cast<double>(display.renderer->lastDrawCalls());
  });
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    runtime.Step(1.0 / 60.0);
    const auto stepped = std::chrono::steady_clock::now();
    display.window->Swap();
    display.window->PollEvents();
    step += std::chrono::duration<double>(stepped - start).count();
    swap += std::chrono::duration<double>(std::chrono::steady_clock::now() - stepped).count();
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["shapes"] = shapes;
  state.counters["translucent"] = translucent;
  state.counters["draw_calls"] = drawCalls;
  state.counters["scene_scale"] = display.renderer->lastSceneScale();
  if (splitCosts) {
    // Simulation is the whole frame step but its drawing; reading the scene counts as drawing it.
    state.counters["simulation_ms"] = (step - draw) / frames * 1000.0;
    state.counters["scene_ms"] = (collect + scene) / frames * 1000.0;
    state.counters["scene_read_ms"] = collect / frames * 1000.0;
    state.counters["ui_ms"] = uiCost / frames * 1000.0;
    state.counters["swap_ms"] = swap / frames * 1000.0;
  }
}

// The booted game's race: the bot presses the start button and plays, and each frame is drawn as
// the window draws it (the camera brought up to date after the tweens, the scene and the UI read,
// drawn, swapped and waited for).
// Without the heads-up layer (the runners' counts, the progress strip, the messages), so the
// difference to the frame with it is what that layer costs. The booted race goes on from one
// benchmark to the next; to compare the two at the same moment of the race, run each alone:
//   bench_render_fps --benchmark_filter='CostSplitBootedRace/'   and   ...='WithoutHud'.
void RunBootedRace(benchmark::State& state, bool splitCosts, bool withHud = true, bool withBudget = true) {
  const glm::ivec2 screen = SizeOf(state);
  Display& display = DisplayOfSize(screen);
  if (!display.renderer) {
    state.SkipWithError(("no display: " + display.error).c_str());
    return;
  }
  display.renderer->SetMeasureGpu(splitCosts);
  // The parts measured one by one would not be what the budget sees in play.
  display.renderer->SetFrameBudget(withBudget && !splitCosts);
  engine::Screen::SetSize(screen.x, screen.y);
  engine::Runtime& runtime = BootedGame::Once().runtime();
  static const bool botInstalled = [] {
    RaceBot::Install();
    return true;
  }();
  (void)botInstalled;
  auto bot = Autoplayers::Make();
  render::SceneCollector collector;
  render::SceneFrame frame;
  engine::UiPaintList ui;
  double scene = 0, uiCost = 0, drawn = 0, scales = 0;
  std::vector<double> work;
  const engine::FrameHookId draw = runtime.AddFrameHook(engine::FramePhase::Draw, [&] {
    engine::Screen::SetSize(screen.x, screen.y);
    if (engine::Camera* main = engine::Camera::main()) {
      if (auto* brain = main->GetComponent<engine::CameraBrain>(); brain != nullptr && brain->enabled()) {
        brain->UpdateCamera(0.0f);
      }
    }
    collector.Collect(frame, ui, glm::vec2(screen));
    display.renderer->RenderFrame(frame, ui, display.window->DrawableSize(), 1.0f / 60.0f);
    display.renderer->FinishFrame();
    scene += display.renderer->lastTimings().sceneSeconds;
    uiCost += display.renderer->lastTimings().uiSeconds;
    scales += display.renderer->lastSceneScale();
    ++drawn;
  });
  const auto playFrame = [&] {
    const auto start = std::chrono::steady_clock::now();
    bot->Play();
    runtime.Step(BootedGame::kFrame);
    display.window->Swap();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    display.renderer->ReportFrameWork(seconds);
    work.push_back(seconds);
    display.window->PollEvents();
  };
  // The start button pressed, the run-up over and the new glyphs in the font: the race is on.
  for (int i = 0; i < 360; ++i) playFrame();
  // Kept by reference: a stage that ends during the run reloads the scene, and the layer with it.
  const engine::Ref<engine::GameObject> hud = engine::GameObject::Find(RaceHudPanel::kName);
  if (hud && !withHud) hud->SetActive(false);
  scene = uiCost = drawn = scales = 0;
  work.clear();
  double shapes = 0;
  for (auto _ : state) playFrame();
  // To see what was measured: the last frame as a picture.
  if (const char* picture = std::getenv("PLIMBO_BENCH_PICTURE")) {
    std::string error;
    if (!display.renderer->ReadFrame(screen).WritePng(picture, error)) std::fprintf(stderr, "%s\n", error.c_str());
  }
  for (const auto& pass : frame.passes) shapes += static_cast<double>(pass.instances.size());
  runtime.RemoveFrameHook(draw);
  if (hud) hud->SetActive(true);
  bot->HandBack();
  const double frames = static_cast<double>(state.iterations());
  state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["shapes"] = shapes;
  state.counters["draw_calls"] = static_cast<double>(display.renderer->lastDrawCalls());
  state.counters["scene_scale"] = drawn > 0 ? scales / drawn : 0.0;
  state.counters["last_scene_scale"] = display.renderer->lastSceneScale();
  state.counters["work_p99_ms"] = Percentile(work, 0.99) * 1000.0;
  state.counters["work_max_ms"] = Percentile(work, 1.0) * 1000.0;
  state.counters["over_16_7ms_percent"] =
      work.empty()
          ? 0.0
          : 100.0 *
                static_cast<double>(std::count_if(work.begin(), work.end(), [](double s) { return s > 1.0 / 60.0; })) /
                static_cast<double>(work.size());
  if (splitCosts && drawn > 0) {
    state.counters["scene_ms"] = scene / drawn * 1000.0;
    state.counters["ui_ms"] = uiCost / drawn * 1000.0;
  }
}

void BM_Frame500BoxesFullScreenUi(benchmark::State& state) { RunFrames(state, false, Scene::Boxes); }
void BM_Frame500BoxesUiUnderADialogBlocker(benchmark::State& state) {
  RunFrames(state, false, Scene::BoxesUnderDialog);
}
void BM_FrameRaceFiveRunners(benchmark::State& state) { RunFrames(state, false, Scene::Race); }
// The same frames with a wait for the GPU after each part, so the parts add up to the frame.
void BM_FrameCostSplit(benchmark::State& state) { RunFrames(state, true, Scene::Boxes); }
void BM_FrameCostSplitUnderADialogBlocker(benchmark::State& state) { RunFrames(state, true, Scene::BoxesUnderDialog); }
void BM_FrameCostSplitRace(benchmark::State& state) { RunFrames(state, true, Scene::Race); }
void BM_FrameBootedRace(benchmark::State& state) { RunBootedRace(state, false); }
// The scene always at the window's resolution: against BM_FrameBootedRace, what the budget's
// lower resolutions (and the stretch they need) gain or lose on this machine.
void BM_FrameBootedRaceFullResolution(benchmark::State& state) { RunBootedRace(state, false, true, false); }
void BM_FrameCostSplitBootedRace(benchmark::State& state) { RunBootedRace(state, true); }
void BM_FrameCostSplitBootedRaceWithoutHud(benchmark::State& state) { RunBootedRace(state, true, false); }

}  // namespace

// Each at a phone's common sizes, the smaller first.
void Sizes(benchmark::internal::Benchmark* bench) { bench->Args({540, 960})->Args({1080, 1920}); }

BENCHMARK(BM_Frame500BoxesFullScreenUi)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_Frame500BoxesUiUnderADialogBlocker)
    ->Apply(Sizes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
BENCHMARK(BM_FrameRaceFiveRunners)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_FrameCostSplit)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_FrameCostSplitUnderADialogBlocker)
    ->Apply(Sizes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
BENCHMARK(BM_FrameCostSplitRace)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
// Ten seconds of the race at 60 frames a second, measured once: the race goes on between runs.
BENCHMARK(BM_FrameBootedRace)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);
BENCHMARK(BM_FrameBootedRaceFullResolution)
    ->Apply(Sizes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(600);
BENCHMARK(BM_FrameCostSplitBootedRace)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);
BENCHMARK(BM_FrameCostSplitBootedRaceWithoutHud)
    ->Apply(Sizes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(600);
BENCHMARK_MAIN();
