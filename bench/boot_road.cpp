// The whole boot road, headless, from process start to the first frame of the race scene:
// `plimbo --headless --until-scene InGame` is started as a child process on a fresh data folder
// (first start: key file, database created, masters imported, default skins given) and on a
// folder that has booted once (second start). The data layer's share is the wall time from the
// boot's first step to the end of the master load, as the child reports it.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace {

struct BootRun {
  double totalMs = 0;
  double dataLayerMs = 0;
};

std::filesystem::path FreshFolder() {
  static int counter = 0;
  auto folder = std::filesystem::temp_directory_path() /
                ("plimbo-bench-boot-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// The wall time between the first boot step and the end of the master load, from the child's
// JSON lines.
double DataLayerShareMs(const std::filesystem::path& report) {
  std::ifstream lines(report);
  std::string line;
  double start = -1, loaded = -1;
  while (std::getline(lines, line)) {
    const auto event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_discarded() || event.value("event", "") != "boot_step") continue;
    if (event["step"] == "InitSetting") start = event["wallMs"].get<double>();
    if (event["step"] == "LoadMasterData") loaded = event["wallMs"].get<double>();
  }
  if (start < 0 || loaded < 0) throw std::runtime_error("the boot did not reach the master load");
  return loaded - start;
}

BootRun Boot(const std::filesystem::path& dataDir) {
  const std::string binary = std::string(PLIMBO_BINARY_DIR) + "/app/plimbo";
  const auto report = dataDir / "boot-report.jsonl";
  std::vector<std::string> args = {binary, "--headless", "--data-dir", dataDir.string(), "--until-scene", "InGame"};
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto started = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, binary.c_str(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) throw std::runtime_error("cannot start " + binary);
  int status = 0;
  waitpid(child, &status, 0);
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - started;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("plimbo --headless failed");
  return BootRun{elapsed.count(), DataLayerShareMs(report)};
}

void Report(benchmark::State& state, double totalMs, double dataMs, int runs) {
  state.counters["boot_ms"] = totalMs / runs;
  state.counters["data_layer_ms"] = dataMs / runs;
  state.counters["data_layer_share"] = dataMs / totalMs;
}

void BM_BootFreshInstall(benchmark::State& state) {
  double total = 0, data = 0;
  int runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto folder = FreshFolder();
    state.ResumeTiming();
    const BootRun run = Boot(folder);
    state.SetIterationTime(run.totalMs / 1000.0);
    total += run.totalMs;
    data += run.dataLayerMs;
    ++runs;
    state.PauseTiming();
    std::filesystem::remove_all(folder);
    state.ResumeTiming();
  }
  Report(state, total, data, runs);
}
BENCHMARK(BM_BootFreshInstall)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_BootSecondStart(benchmark::State& state) {
  const auto folder = FreshFolder();
  Boot(folder);
  double total = 0, data = 0;
  int runs = 0;
  for (auto _ : state) {
    const BootRun run = Boot(folder);
    state.SetIterationTime(run.totalMs / 1000.0);
    total += run.totalMs;
    data += run.dataLayerMs;
    ++runs;
  }
  Report(state, total, data, runs);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BootSecondStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
