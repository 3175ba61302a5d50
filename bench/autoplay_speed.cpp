// How fast the bot plays headless: `plimbo --headless --autoplay --stages 20` is run as a child
// process on a fresh data folder, and the game time it played (the game clock of its last line,
// boot and result screens included) is divided by the wall time from spawn to exit. The race time
// alone (the stages' play_time) is reported beside it.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace {

constexpr int kStages = 20;

struct BotRun {
  double wallSeconds = 0;
  double gameSeconds = 0;
  double raceSeconds = 0;
  int stagesEnded = 0;
};

BotRun PlayStages(int seed) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("plimbo-bench-autoplay-" + std::to_string(getpid()) + "-" + std::to_string(seed));
  std::filesystem::remove_all(folder);
  const std::string command = std::string(PLIMBO_BINARY_DIR) + "/app/plimbo --headless --autoplay --stages " +
                              std::to_string(kStages) + " --seed " + std::to_string(seed) + " --data-dir " +
                              folder.string() + " 2>/dev/null";
  BotRun run;
  const auto start = std::chrono::steady_clock::now();
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) throw std::runtime_error("cannot start " + command);
  std::string text;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe.get())) {
    text += buffer.data();
    if (text.empty() || text.back() != '\n') continue;
    const auto line = nlohmann::json::parse(text, nullptr, false);
    text.clear();
    if (line.is_discarded()) continue;
    if (line.contains("t") && line["t"].is_number()) run.gameSeconds = line["t"].get<double>();
    if (line.value("event", "") == "stage_end") {
      ++run.stagesEnded;
      run.raceSeconds += line.value("play_time", 0.0);
    }
  }
  const int status = pclose(pipe.release());
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::filesystem::remove_all(folder);
  if (status != 0 || run.stagesEnded != kStages) {
    throw std::runtime_error("the bot run ended with status " + std::to_string(status) + " after " +
                             std::to_string(run.stagesEnded) + " stages");
  }
  return run;
}

void BM_AutoplayTwentyStages(benchmark::State& state) {
  int seed = 1;
  double game = 0, race = 0, wall = 0;
  for (auto _ : state) {
    const BotRun run = PlayStages(seed++);
    game += run.gameSeconds;
    race += run.raceSeconds;
    wall += run.wallSeconds;
    state.SetIterationTime(run.wallSeconds);
  }
  state.counters["game_s_per_wall_s"] = game / wall;
  state.counters["race_s_per_wall_s"] = race / wall;
  state.counters["game_s_per_run"] = game / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AutoplayTwentyStages)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
