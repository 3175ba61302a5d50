// What the UI model costs per frame: painting a full screen of controls into the paint list,
// and finding the topmost target under the pointer, for growing numbers of controls.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/render/UiPaintList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace {

// A canvas with `count` buttons, each an image with a label, in rows of ten.
void BuildGrid(int count) {
  auto* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>();
  canvas->AddComponent<engine::RectTransform>();
  for (int i = 0; i < count; ++i) {
    auto* button = canvas->AddChild("Button" + std::to_string(i));
    auto* rect = button->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({(i % 10) * 60.0f - 270.0f, (i / 10 % 18) * 60.0f - 510.0f});
    rect->SetSizeDelta({56, 56});
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
    auto* label = button->AddChild("Label");
    label->AddComponent<engine::RectTransform>()->SetStretch();
    label->AddComponent<engine::Text>()->SetText("力量 " + std::to_string(i));
  }
}

void BM_PaintAll(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Runtime runtime;
  BuildGrid(static_cast<int>(state.range(0)));
  engine::UiPaintList list;
  for (auto _ : state) {
    list.Clear();
    engine::Ui::PaintAll(list, {540, 960});
    benchmark::DoNotOptimize(list.size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PaintAll)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Runtime runtime;
  BuildGrid(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(engine::EventSystem::Raycast({270, 480}));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Raycast)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
