#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/ExitCode.h"
#include "engine/platform/FolderLock.h"
#include "game/boot/BootFailure.h"

class BootReport;

namespace engine {
class Runtime;
}

// Runs the game without a window: the Loading scene first, then one Step of 1/60 s of game time
// per frame, as fast as the machine computes them, until the asked game time has passed, the
// first frame of the asked scene has run, or the game asks to quit. A frame waits only while a
// server it asked has not answered. The boot steps and every scene load are written to stdout
// as JSON lines.
// A boot that cannot go on ends the run at once: an error line on stdout, the message on stderr,
// and a non-zero exit code. With a script (or the bot) the run lasts as long as the script does,
// and the game's own events are written too (ScriptSession).
class HeadlessDriver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  // The exit code of a run whose boot did not complete.
  static constexpr int kBootFailedExitCode = ExitCode::kBootFailed;
  // The exit code of a run that found its data folder in use by another game.
  static constexpr int kFolderInUseExitCode = ExitCode::kFolderInUse;
  // The exit code of a run that ended with progress it could not save (a full disk, ...).
  static constexpr int kProgressUnsavedExitCode = ExitCode::kProgressUnsaved;
  // The lock file that keeps a second game off a data folder in use.
  static constexpr const char* kFolderLockFile = "plimbo.lock";

  explicit HeadlessDriver(AppOptions options);

  // The process exit code: 0 after a complete run, kBootFailedExitCode when the boot did not
  // complete, ScriptRunner::kScriptFailed (3) when a script could not be played through,
  // kFolderInUseExitCode, kProgressUnsavedExitCode. Throws std::runtime_error on a fatal error.
  int Run();

  std::int64_t framesRun() const { return framesRun_; }
  const std::string& sceneAtEnd() const { return sceneAtEnd_; }

  // The start of every run, with or without a window: platform settings, the data folder
  // (claimed for this process for as long as the driver lives) and the game's content; then, with
  // a runtime alive, the first scene. False when another game holds the folder: nothing in it
  // has been touched then, folderInUse() says why, and only the game's content is registered
  // (for the notice a window shows).
  bool Prepare();
  void LoadFirstScene() const;
  const std::optional<BootFailure>& folderInUse() const { return folderInUse_; }
  // Tells that the folder is in use: the error line on `out`, one line on stderr. The exit code.
  int ReportFolderInUse(std::ostream& out) const;

  // `exitCode`; kProgressUnsavedExitCode instead of 0 when the game ended with progress it could
  // not save (told in one line on stderr, and on `report` when there is one, whatever the code).
  // Headless frames run faster than real time: each waits for the saves of the one before, so
  // the report (held until its saves land) and the game stay in step, as a kill test needs.
  static void KeepReportInStep();
  static int CheckNothingUnsaved(const BootReport* report, int exitCode);

 private:
  int RunScript();
  // Quits the game as a player does (it saves), and logs how far the run went.
  void Finish(engine::Runtime& runtime);
  void ConfigurePlatform() const;
  // Reports a scene load; true when the newly active scene is the one the run ends in.
  bool IsAskedScene(BootReport& report) const;
  // Creates the data folder and takes its lock; false when another game holds it.
  bool ClaimDataFolder();
  // Reports a run that ended before its boot completed; the run's exit code.
  int ExitCode(BootReport& report) const;

  AppOptions options_;
  std::optional<engine::FolderLock> folderLock_;
  std::optional<BootFailure> folderInUse_;
  std::int64_t framesRun_ = 0;
  std::string sceneAtEnd_;
};
