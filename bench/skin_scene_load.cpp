// How long the skin scene takes to come up: from the race scene's skin button (the scene load)
// to the end of the skin scene's first frame, in which the presenter builds the grid of the worn
// skin's tab, puts the skin's model on the stand and saves the wearing. The real game is booted
// once on a fresh data folder (real encrypted database); each iteration loads the skin scene and
// runs its first frame, then goes back to the race scene untimed. Paint cost is not included
// (bench_render_fps measures drawing).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/platform/Log.h"
#include "game/core/GlobalSceneName.h"
#include "tests/support/BootedGame.h"

namespace {

std::filesystem::path FreshFolder() {
  auto folder = std::filesystem::temp_directory_path() / ("plimbo-bench-skin-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

void BM_SkinSceneLoadToFirstFrame(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const std::filesystem::path folder = FreshFolder();
  {
    Nalvex::DesktopSdkConfig sdk;
    sdk.channel = "vivo";  // a player's channel: the scene gives nothing away on entry
    BootedGame game(folder, sdk);
    if (!game.booted()) {
      state.SkipWithError("the game did not boot");
      return;
    }
    for (auto _ : state) {
      engine::SceneManager::LoadScene(GlobalSceneName::Skin);
      game.Step();
      state.PauseTiming();
      game.LoadScene(GlobalSceneName::InGame);
      state.ResumeTiming();
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SkinSceneLoadToFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
