#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/BootReport.h"
#include "app/GameEventReport.h"
#include "app/ScriptCommand.h"
#include "app/ScriptRunner.h"

class IFrameCapture;

// A scripted or bot-played run: the JSON lines of the boot, the scenes and the game on `out`,
// and the script played before every frame. The same in the window and headless.
class ScriptSession {
 public:
  // What a run plays: the script of --script, or for --autoplay the bot for --stages stages.
  struct Plan {
    std::vector<ScriptCommand> commands;
    std::string origin;
  };
  // Seconds of game time a bot may take for one stage (from the run's start or the last stage's
  // end) before the run counts as stuck.
  static constexpr double kStageSecondsForTheBot = 600.0;

  // Reads and checks the whole script; throws ScriptError naming the line that is wrong.
  static Plan PlanFor(const AppOptions& options);

  ScriptSession(Plan plan, std::ostream& out, IFrameCapture* capture);

  // Before every frame: reports a scene that was loaded, then plays on. The exit code once the
  // run is over.
  std::optional<int> BeforeFrame();
  const BootReport& bootReport() const { return boot_; }

 private:
  BootReport boot_;
  GameEventReport events_;
  ScriptRunner runner_;
};
