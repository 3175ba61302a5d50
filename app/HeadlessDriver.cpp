#include "app/HeadlessDriver.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "app/BootReport.h"
#include "app/ScriptError.h"
#include "app/ScriptRunner.h"
#include "app/ScriptSession.h"
#include "content/GameContent.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/Random.h"
#include "engine/platform/WebRequest.h"
#include "game/autoplay/RaceBot.h"
#include "game/boot/GameQuit.h"
#include "game/core/GD.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/URL.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/sdk/desktop/DesktopPlatform.h"
#include "game/services/GameLanguage.h"

namespace {

// How long one frame waits for the network at most: an answer within it arrives at the same frame
// however slow the server, and a transfer that hangs does not stop the run.
constexpr std::chrono::milliseconds kNetworkWaitPerFrame{1000};

void CreateFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder)) {
    throw std::runtime_error("cannot create the data folder '" + folder.string() +
                             "': " + (error ? error.message() : "a file of that name is in the way"));
  }
}

// Fails now, with the folder's name, rather than at the first save deep inside the game.
void RequireWritableFolder(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path probe = folder / ".plimbo-write-check";
  const bool writable = static_cast<bool>(std::ofstream(probe));
  std::filesystem::remove(probe, error);
  if (!writable) throw std::runtime_error("the data folder '" + folder.string() + "' is not writable");
}

}  // namespace

HeadlessDriver::HeadlessDriver(AppOptions options) : options_(std::move(options)) {}

bool HeadlessDriver::Prepare() {
  if (options_.seed) engine::Random::InitState(*options_.seed);
  ConfigurePlatform();
  const bool claimed = ClaimDataFolder();
  std::string whyNot;
  if (!GameLanguage::Start(options_.language, &whyNot)) throw std::runtime_error(whyNot);
  if (claimed) DesktopPlatform::Install(options_.sdk);
  GameContent::Register();
  if (claimed) RaceBot::Install();
  return claimed;
}

int HeadlessDriver::ReportFolderInUse(std::ostream& out) const {
  if (!folderInUse_) return 0;
  BootReport(out).ReportFailure(*folderInUse_);
  std::cerr << "plimbo: " << folderInUse_->Message() << "\n";
  return kFolderInUseExitCode;
}

int HeadlessDriver::Run() {
  if (options_.scripted()) return RunScript();
  if (!Prepare()) return ReportFolderInUse(std::cout);

  engine::Runtime runtime;
  BootReport report(std::cout);
  LoadFirstScene();
  const auto frames = static_cast<std::int64_t>(std::llround(options_.seconds / kFrameSeconds));
  // Set once the asked scene is active: the next frame is its first, and the run's last.
  bool askedSceneActive = IsAskedScene(report);
  for (framesRun_ = 0; framesRun_ < frames && !engine::Application::IsQuitRequested() && !report.bootFailure();) {
    // Frames run faster than real time; a server's answer must not depend on how much faster.
    engine::WebRequest::WaitForTransfers(kNetworkWaitPerFrame);
    runtime.Step(kFrameSeconds);
    KeepReportInStep();
    ++framesRun_;
    if (askedSceneActive) {
      report.ReportFirstFrame();
      break;
    }
    askedSceneActive = IsAskedScene(report);
  }
  Finish(runtime);
  return CheckNothingUnsaved(&report, ExitCode(report));
}

int HeadlessDriver::RunScript() {
  std::optional<ScriptSession::Plan> plan;
  try {
    plan = ScriptSession::PlanFor(options_);
  } catch (const ScriptError& failure) {
    std::cerr << "plimbo: " << failure.what() << "\n";
    return ScriptRunner::kScriptFailed;
  }
  if (!Prepare()) return ReportFolderInUse(std::cout);
  engine::Runtime runtime;
  ScriptSession session(std::move(*plan), std::cout, nullptr);
  LoadFirstScene();
  std::optional<int> exitCode;
  for (framesRun_ = 0; !(exitCode = session.BeforeFrame()) && !engine::Application::IsQuitRequested() &&
                       !session.bootReport().bootFailure();
       ++framesRun_) {
    engine::WebRequest::WaitForTransfers(kNetworkWaitPerFrame);
    runtime.Step(kFrameSeconds);
    KeepReportInStep();
  }
  Finish(runtime);
  if (const auto& failure = session.bootReport().bootFailure()) {
    std::cerr << "plimbo: the game cannot start: " << failure->Message() << "\n";
    return kBootFailedExitCode;
  }
  return CheckNothingUnsaved(&session.bootReport(), exitCode.value_or(0));
}

void HeadlessDriver::KeepReportInStep() {
  ZorvDataManagerModel* model = GD::ModelIfAny();
  if (model != nullptr && model->LandedTicket() < model->SaveTicket()) model->FinishSaves();
}

int HeadlessDriver::CheckNothingUnsaved(const BootReport* report, int exitCode) {
  const auto unsaved = GameQuit::UnsavedProgress();
  if (!unsaved) return exitCode;
  if (report) report->ReportUnsavedProgress(*unsaved);
  std::cerr << "plimbo: the game ended with progress it could not save (" << unsaved->Reason << "); it is lost\n";
  // A run that failed otherwise keeps the code that says how.
  return exitCode == 0 ? kProgressUnsavedExitCode : exitCode;
}

void HeadlessDriver::Finish(engine::Runtime& runtime) {
  // The end of a headless run is the game quitting, as closing the window is: it saves.
  runtime.SendApplicationQuit();
  sceneAtEnd_ = engine::SceneManager::GetActiveScene().name();
  engine::Log::Info("Headless run finished: " + engine::Numbers::Format(framesRun_) + " frames, " +
                    engine::Numbers::FormatFloat(static_cast<double>(framesRun_) * kFrameSeconds) +
                    " s of game time, scene " + sceneAtEnd_);
}

int HeadlessDriver::ExitCode(BootReport& report) const {
  // A quit asked for during the boot (SIGTERM, SIGINT) is the player leaving, not a boot that
  // failed.
  const bool quit = engine::Application::IsQuitRequested();
  if (!report.bootFailure() && sceneAtEnd_ == GlobalSceneName::Loading && !quit) {
    BootFailure incomplete;
    incomplete.title = "The game did not start";
    incomplete.reason = "The run ended on the loading screen after " +
                        engine::Numbers::FormatFloat(static_cast<double>(framesRun_) * kFrameSeconds) +
                        " s of game time: the boot did not complete.";
    incomplete.advice = "Run it for longer (--seconds), or look in the log for the step that did not end.";
    report.ReportFailure(incomplete);
    std::cerr << "plimbo: " << incomplete.Message() << "\n";
    return kBootFailedExitCode;
  }
  if (const auto& failure = report.bootFailure()) {
    std::cerr << "plimbo: the game cannot start: " << failure->Message() << "\n";
    return kBootFailedExitCode;
  }
  return 0;
}

bool HeadlessDriver::IsAskedScene(BootReport& report) const {
  // CheckSceneLoaded has to stay first: it writes the scene line as a side effect, and a test
  // placed before it would suppress those lines in runs without untilScene.
  return report.CheckSceneLoaded() && !options_.untilScene.empty() && report.lastScene() == options_.untilScene;
}

void HeadlessDriver::ConfigurePlatform() const {
  engine::Application::SetHeadless(true);
  // A quit request left standing would end Run's loop before its first frame.
  engine::Application::ResetQuitRequest();
  URL::SERVER_TIME_URL = options_.serverTimeUrl;
  // An empty master address leaves URL::MASTER_URL as it was, while the time server's address
  // above is overwritten even by an empty one.
  if (!options_.masterUrl.empty()) URL::MASTER_URL = options_.masterUrl;
}

bool HeadlessDriver::ClaimDataFolder() {
  if (!options_.dataDir.empty()) {
    CreateFolder(options_.dataDir);
    engine::Application::SetPersistentDataPath(std::filesystem::absolute(options_.dataDir));
  }
  // Progress saved in a temporary folder could be gone at the next start: refuse to play then.
  if (const auto problem = engine::Application::persistentDataPathProblem()) throw std::runtime_error(*problem);
  const std::filesystem::path folder = engine::Application::persistentDataPath();
  CreateFolder(folder);
  // Before any other file of the folder is touched: a second game must leave them all alone.
  engine::FolderLock lock = engine::FolderLock::Take(folder, kFolderLockFile);
  if (lock.status() == engine::FolderLock::Status::Busy) {
    folderInUse_ = BootFailure::FolderInUse(folder.string(), lock.path().string(), lock.holder());
    return false;
  }
  RequireWritableFolder(folder);
  if (!lock.held())
    throw std::runtime_error("the data folder '" + folder.string() + "' cannot be claimed: " + lock.error());
  folderLock_ = std::move(lock);
  return true;
}

void HeadlessDriver::LoadFirstScene() const {
  // Scenes must be registered by now, so Prepare has to come before this call.
  if (!engine::SceneManager::HasScene(GlobalSceneName::Loading)) {
    throw std::runtime_error(std::string("the scene '") + GlobalSceneName::Loading + "' is not registered");
  }
  engine::SceneManager::LoadScene(GlobalSceneName::Loading);
}
