// The whole boot road, headless, from process start to the first frame of the race scene:
// `plimbo --headless --until-scene InGame` is started as a child process on a fresh data folder
// (first start: key file copied, database created, masters imported, default skins given) and on
// a folder that has booted once (second start), also with 10,000 and 100,000 clear records in
// it, and the second start of the installed game (the build installed into a temporary prefix,
// its data found beside its program) beside the build's. The clock runs from the spawn to the
// arrival of
// the child's "first_frame" line. The data layer's share is the wall time, as the child reports
// it, from the boot's first step to the end of the master load (key file, database, player
// tables, master import, caches). Between the boots, one open of a sample database as the game
// opens its own (the key derived on two cores, given as the raw key) and one SQLCipher
// open-and-key (the key derived on one core) are timed, so each boot's figure comes with the
// two yardsticks measured under the same load: `x_game_open` and `x_sqlcipher_open` are the
// boot's time as multiples of them.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DataBenchSupport.h"
#include "bench/SummaryMain.h"

extern char** environ;

namespace {

struct BootRun {
  double firstFrameMs = 0;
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

const std::string kBuiltGame = std::string(PLIMBO_BINARY_DIR) + "/app/plimbo";

pid_t SpawnHeadless(const std::string& binary, const std::filesystem::path& dataDir, int stdoutFd) {
  std::vector<std::string> args = {binary, "--headless", "--data-dir", dataDir.string(), "--until-scene", "InGame"};
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, stdoutFd, STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, binary.c_str(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) throw std::runtime_error("cannot start " + binary);
  return child;
}

BootRun Boot(const std::filesystem::path& dataDir, const std::string& game = kBuiltGame) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) throw std::runtime_error("no pipe");
  const auto started = std::chrono::steady_clock::now();
  const pid_t child = SpawnHeadless(game, dataDir, pipeFds[1]);
  close(pipeFds[1]);
  std::unique_ptr<FILE, int (*)(FILE*)> out(fdopen(pipeFds[0], "r"), fclose);

  BootRun run;
  double firstStep = -1, masterLoaded = -1;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, out.get())) {
    const auto line = nlohmann::json::parse(buffer, nullptr, false);
    if (line.is_discarded()) continue;
    if (line["event"] == "first_frame") {
      const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - started;
      run.firstFrameMs = elapsed.count();
    }
    if (line["event"] == "boot_step" && line["step"] == "InitSetting") firstStep = line["wallMs"];
    if (line["event"] == "boot_step" && line["step"] == "LoadMasterData") masterLoaded = line["wallMs"];
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("plimbo --headless failed");
  if (run.firstFrameMs == 0 || firstStep < 0 || masterLoaded < 0) {
    throw std::runtime_error("the boot did not reach the race scene");
  }
  run.dataLayerMs = masterLoaded - firstStep;
  return run;
}

// A sample database and the time of one open of it, by the game's way and by SQLCipher's.
class OpenYardsticks {
 public:
  OpenYardsticks() : path_((folder_.Path() / "tmp.png").string()), key_(MakeSampleDatabase(path_)) {}

  double GameOpenMs() const {
    return Timed([this] { return OpenAsTheGame(path_, key_); });
  }
  double SqlCipherOpenMs() const {
    return Timed([this] { return OpenAndKeyWithSqlCipher(path_, key_); });
  }

 private:
  static double Timed(const std::function<bool()>& open) {
    const auto started = std::chrono::steady_clock::now();
    if (!open()) throw std::runtime_error("the sample database does not open with its key");
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  }

  BenchDataFolder folder_;
  std::string path_;
  std::string key_;
};

// Each boot's mean time and its multiples of the two opens, by benchmark name, for the summary.
struct BootFigures {
  double firstFrameMs = 0;
  double timesGameOpen = 0;
  double timesSqlCipherOpen = 0;
};
std::map<std::string, BootFigures>& Figures() {
  static std::map<std::string, BootFigures> figures;
  return figures;
}

void Measure(benchmark::State& state, const std::string& name, const std::function<std::filesystem::path()>& folderFor,
             const std::string& game = kBuiltGame) {
  static const OpenYardsticks yardsticks;
  double total = 0, data = 0, gameOpen = 0, sqlCipherOpen = 0;
  int runs = 0;
  for (auto _ : state) {
    const auto folder = folderFor();
    const BootRun run = Boot(folder, game);
    state.SetIterationTime(run.firstFrameMs / 1000.0);
    total += run.firstFrameMs;
    data += run.dataLayerMs;
    state.PauseTiming();
    gameOpen += yardsticks.GameOpenMs();
    sqlCipherOpen += yardsticks.SqlCipherOpenMs();
    state.ResumeTiming();
    ++runs;
  }
  state.counters["first_frame_ms"] = total / runs;
  state.counters["data_layer_ms"] = data / runs;
  state.counters["data_layer_share"] = data / total;
  state.counters["game_open_ms"] = gameOpen / runs;
  state.counters["sqlcipher_open_ms"] = sqlCipherOpen / runs;
  state.counters["x_game_open"] = total / gameOpen;
  state.counters["x_sqlcipher_open"] = total / sqlCipherOpen;
  Figures()[name] = {total / runs, total / gameOpen, total / sqlCipherOpen};
}

void BM_BootFreshInstall(benchmark::State& state) {
  std::vector<std::filesystem::path> used;
  Measure(state, "Fresh install", [&used] { return used.emplace_back(FreshFolder()); });
  for (const auto& folder : used) std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BootFreshInstall)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_BootSecondStart(benchmark::State& state) {
  const auto folder = FreshFolder();
  Boot(folder);
  Measure(state, "Second start", [&folder] { return folder; });
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BootSecondStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The build installed into a fresh prefix, as `cmake --install` puts it on a player's machine.
void BM_BootSecondStartInstalled(benchmark::State& state) {
  const auto prefix = FreshFolder();
  const std::string install = "cmake --install " PLIMBO_BINARY_DIR " --prefix " + prefix.string() + " >/dev/null";
  if (std::system(install.c_str()) != 0) throw std::runtime_error("cannot install the build into " + prefix.string());
  const std::string installed = (prefix / PLIMBO_INSTALLED_PROGRAM).string();
  const auto folder = FreshFolder();
  Boot(folder, installed);
  Measure(
      state, "Second start of the installed game", [&folder] { return folder; }, installed);
  std::filesystem::remove_all(folder);
  std::filesystem::remove_all(prefix);
}
BENCHMARK(BM_BootSecondStartInstalled)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// A folder that has booted once, holding `records` clear records besides.
std::filesystem::path FolderWithClearRecords(int records) {
  const auto folder = FreshFolder();
  Boot(folder);
  engine::Runtime runtime;
  ZorvDataManager* manager = nullptr;
  if (RunDataStart(folder, ConnectionPolicy::KeepOpen, &manager, &runtime) < 0) {
    throw std::runtime_error("the data layer cannot open " + folder.string());
  }
  AddClearRecords(*manager, records);
  if (manager->ZorvDataManagerModel()->SavePlayerStageData() != 0)
    throw std::runtime_error("the records were not saved");
  return folder;
}

void BM_BootSecondStartWithClearRecords(benchmark::State& state) {
  const auto folder = FolderWithClearRecords(static_cast<int>(state.range(0)));
  Measure(state, "Second start with " + std::to_string(state.range(0)) + " clear records",
          [&folder] { return folder; });
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BootSecondStartWithClearRecords)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_SqlCipherOpenAndKey)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_GameDatabaseOpen)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The boots as multiples of the opens timed between them, and of the opens measured on their own.
void PrintSummary(const TimesReporter& times) {
  for (const auto& [name, figures] : Figures()) {
    std::printf(
        "%s: %.1f ms = %.2fx the game's database open, %.2fx one SQLCipher open-and-key (timed between "
        "the boots)\n",
        name.c_str(), figures.firstFrameMs, figures.timesGameOpen, figures.timesSqlCipherOpen);
  }
  const double open = times.Find("BM_SqlCipherOpenAndKey");
  const double gameOpen = times.Find("BM_GameDatabaseOpen");
  if (open > 0 && gameOpen > 0) {
    std::printf("Measured on their own: one SQLCipher open-and-key %.1f ms, the game's open %.1f ms\n", open, gameOpen);
  }
  const double built = times.Find("BM_BootSecondStart/");
  if (const double installed = times.Find("BM_BootSecondStartInstalled"); built > 0 && installed > 0) {
    std::printf("Second start of the installed game / of the build's = %.3fx\n", installed / built);
  }
  const double none = built;
  const double most = times.Find("BM_BootSecondStartWithClearRecords/100000");
  if (none > 0 && most > 0) std::printf("Second start with 100,000 clear records / with none = %.2fx\n", most / none);
}

}  // namespace

int main(int argc, char** argv) { return RunWithSummary(argc, argv, PrintSummary); }
