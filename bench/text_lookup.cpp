// What the player's language costs: looking a text up in the catalogue, and a switch of the
// language in the settings (the catalogue read from its file, as at the first switch, and every
// label of a full screen put into the new language, as the next frame's drawing does).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/text/Language.h"
#include "engine/text/Tr.h"
#include "engine/ui/Text.h"

namespace {

const std::vector<std::string> kIds = {
    "Start",          "Settings",  "Stage {0}", "Not enough coins", "Collect", "Watch a video for full power now!",
    "Privacy policy", "Give it up"};

void TextLookup(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Language::Use("zh_CN");
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::Language::Text(kIds[i++ % kIds.size()]));
  }
}
BENCHMARK(TextLookup)->Unit(benchmark::kNanosecond);

void LabelInNewLanguage(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Text label;
  label.SetText(engine::TrText("Stage {0}").Arg(12));
  bool chinese = false;
  for (auto _ : state) {
    state.PauseTiming();
    engine::Language::Use((chinese = !chinese) ? "zh_CN" : "en");
    state.ResumeTiming();
    benchmark::DoNotOptimize(label.text());
  }
}
BENCHMARK(LabelInNewLanguage)->Unit(benchmark::kNanosecond);

// A switch with the catalogue read afresh and 200 labels (more than any screen shows) redrawn.
void LanguageSwitch(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  std::vector<std::unique_ptr<engine::Text>> labels;
  for (int i = 0; i < 200; ++i) {
    labels.push_back(std::make_unique<engine::Text>());
    labels.back()->SetText(engine::TrText(kIds[static_cast<size_t>(i) % kIds.size()]).Arg(i));
  }
  const auto folder = engine::Language::CatalogueFolder();
  bool chinese = false;
  for (auto _ : state) {
    engine::Language::SetCatalogueFolder(folder);  // forgets the catalogues read so far
    engine::Language::Use((chinese = !chinese) ? "zh_CN" : "en");
    for (const auto& label : labels) benchmark::DoNotOptimize(label->text());
  }
}
BENCHMARK(LanguageSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
