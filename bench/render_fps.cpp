// Frames per second of the desktop renderer at 540 x 960 with 500 lit boxes under a full-screen
// UI. Meant for Xvfb with Mesa's software renderer on two cores:
//   LP_NUM_THREADS=2 taskset -c 0,1 build/bench/bench_render_fps
// It always starts its own Xvfb, so the figure does not depend on the desktop it runs on.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Log.h"
#include "engine/render/FontGlyphs.h"
#include "engine/render/Sprite.h"
#include "render/Renderer.h"
#include "render/SdlWindow.h"
#include "render/VirtualDisplay.h"

namespace {

constexpr glm::ivec2 ScreenSize{540, 960};
constexpr int BoxCount = 500;

struct Display {
  std::unique_ptr<render::VirtualDisplay> xvfb;
  std::unique_ptr<render::SdlWindow> window;
  std::unique_ptr<render::Renderer> renderer;
  std::string error;
};

Display& SharedDisplay() {
  static Display display = [] {
    Display d;
    engine::Log::SetConsoleEnabled(false);
    d.xvfb = render::VirtualDisplay::Start(d.error);
    if (!d.xvfb) return d;
    render::WindowOptions options;
    options.size = ScreenSize;
    options.resizable = false;
    d.window = render::SdlWindow::Open(options, d.error);
    if (d.window) {
      std::printf("OpenGL renderer: %s\n", d.window->glRendererName().c_str());
      d.renderer = std::make_unique<render::Renderer>();
    }
    return d;
  }();
  return display;
}

// The game-side work of a frame: every box turns a little and the frame's draw list is built.
void Simulate(render::SceneFrame& frame, float time) {
  frame.passes.resize(1);
  render::ScenePass& pass = frame.passes[0];
  pass.camera.position = {0, 9, -10};
  pass.camera.view = glm::lookAtLH(pass.camera.position, glm::vec3(0, 0, 14), glm::vec3(0, 1, 0));
  pass.camera.projection = glm::perspectiveLH_NO(glm::radians(60.0f), float(ScreenSize.x) / float(ScreenSize.y), 0.3f, 300.0f);
  pass.camera.fogStart = 40, pass.camera.fogEnd = 90;
  pass.instances.clear();
  pass.instances.push_back({engine::MeshKind::Plane, glm::scale(glm::mat4(1), {2, 1, 12}), {0.5f, 0.75f, 0.4f, 1}});
  for (int i = 0; i < BoxCount; ++i) {
    const glm::vec3 at{float(i % 10) * 1.6f - 7.2f, 0.5f, float(i / 10) * 1.6f};
    glm::mat4 model = glm::translate(glm::mat4(1), at);
    model = glm::rotate(model, time + float(i) * 0.1f, {0, 1, 0});
    pass.instances.push_back({engine::MeshKind::Box, glm::scale(model, glm::vec3(0.8f)),
                              {0.3f + 0.7f * float(i % 7) / 7.0f, 0.4f, 0.9f - 0.6f * float(i % 5) / 5.0f, 1}});
  }
}

// A full-screen UI: a translucent screen-wide panel under the in-game HUD.
engine::UiPaintList HudPaint() {
  static const auto coin = engine::Sprite::Named("Icon/Coin");
  static const auto key = engine::Sprite::Named("Icon/Key");
  static const auto thumb = engine::Sprite::Named("Sprites/Skin/Chara01");
  engine::UiPaintList ui;
  ui.Add(engine::UiPaintRect{{{0, 0}, {540, 960}}, {0.0f, 0.0f, 0.1f, 0.25f}, 0});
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

void RunFrames(benchmark::State& state, bool splitCosts) {
  Display& display = SharedDisplay();
  if (!display.renderer) {
    state.SkipWithError(("no display: " + display.error).c_str());
    return;
  }
  engine::FontGlyphs::AddGlyphText("关卡 12 奖励关卡 力量 继续");
  display.renderer->SetMeasureGpu(splitCosts);
  render::SceneFrame frame;
  const engine::UiPaintList ui = HudPaint();
  double simulation = 0, scene = 0, uiCost = 0, swap = 0;
  float time = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    Simulate(frame, time += 1.0f / 60.0f);
    const auto simulated = std::chrono::steady_clock::now();
    display.renderer->RenderFrame(frame, ui, display.window->DrawableSize(), 1.0f / 60.0f);
    const auto drawn = std::chrono::steady_clock::now();
    display.window->Swap();
    display.window->PollEvents();
    const auto swapped = std::chrono::steady_clock::now();
    simulation += std::chrono::duration<double>(simulated - start).count();
    scene += display.renderer->lastTimings().sceneSeconds;
    uiCost += display.renderer->lastTimings().uiSeconds;
    swap += std::chrono::duration<double>(swapped - drawn).count();
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  if (splitCosts) {
    state.counters["simulation_ms"] = simulation / frames * 1000.0;
    state.counters["scene_ms"] = scene / frames * 1000.0;
    state.counters["ui_ms"] = uiCost / frames * 1000.0;
    state.counters["swap_ms"] = swap / frames * 1000.0;
  }
}

void BM_Frame500BoxesFullScreenUi(benchmark::State& state) { RunFrames(state, false); }
// The same frame with a wait for the GPU after each part, so the parts add up to the frame.
void BM_FrameCostSplit(benchmark::State& state) { RunFrames(state, true); }

}  // namespace

BENCHMARK(BM_Frame500BoxesFullScreenUi)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_FrameCostSplit)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK_MAIN();
