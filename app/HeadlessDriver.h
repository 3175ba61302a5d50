#pragma once

#include <cstdint>
#include <string>

#include "app/AppOptions.h"
#include "app/ExitCode.h"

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

  explicit HeadlessDriver(AppOptions options);

  // The process exit code: 0 after a complete run, kBootFailedExitCode when the boot did not
  // complete, ScriptRunner::kScriptFailed (3) when a script could not be played through. Throws
  // std::runtime_error on a fatal error.
  int Run();

  std::int64_t framesRun() const { return framesRun_; }
  const std::string& sceneAtEnd() const { return sceneAtEnd_; }

  // The start of every run, with or without a window: platform settings, the data folder and
  // the game's content; then, with a runtime alive, the first scene.
  void Prepare() const;
  void LoadFirstScene() const;

 private:
  int RunScript();
  // Quits the game as a player does (it saves), and logs how far the run went.
  void Finish(engine::Runtime& runtime);
  void ConfigurePlatform() const;
  // Reports a scene load; true when the newly active scene is the one the run ends in.
  bool IsAskedScene(BootReport& report) const;
  void PrepareDataFolder() const;
  // Reports a run that ended before its boot completed; the run's exit code.
  int ExitCode(BootReport& report) const;

  AppOptions options_;
  std::int64_t framesRun_ = 0;
  std::string sceneAtEnd_;
};
