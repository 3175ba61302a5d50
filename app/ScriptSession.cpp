/*
 * Turns the run's options into a list of commands and hands them to the runner, which the session
 * advances once per frame. A bot run is a two-command script built here, so both kinds of run take
 * the same path.
 */
#include "app/ScriptSession.h"

#include <utility>

#include "app/ScriptParser.h"
#include "engine/platform/Numbers.h"

ScriptSession::Plan ScriptSession::PlanFor(const AppOptions& options) {
  if (!options.scriptPath.empty()) return {ScriptParser::ParseFile(options.scriptPath), options.scriptPath};
  ScriptCommand takeOver;
  takeOver.kind = ScriptCommand::Kind::Autoplay;
  takeOver.on = true;
  takeOver.line = 1;
  takeOver.source = "autoplay on";
  ScriptCommand play;
  play.kind = ScriptCommand::Kind::UntilStageEnds;
  play.count = options.stages;
  play.seconds = kStageSecondsForTheBot;
  play.line = 2;
  play.source = "until " + engine::Numbers::Format(options.stages) + " stages have ended";
  return {{takeOver, play}, "--autoplay"};
}

// The runner keeps a reference to events_, so events_ must stay declared, and thus built, before
// runner_.
ScriptSession::ScriptSession(Plan plan, std::ostream& out, IFrameCapture* capture)
    : boot_(out), events_(out), runner_(std::move(plan.commands), std::move(plan.origin), events_, out, capture) {}

std::optional<int> ScriptSession::BeforeFrame() {
  boot_.CheckSceneLoaded();
  return runner_.BeforeFrame();
}
