#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/ExitCode.h"
#include "app/ScriptCommand.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "game/core/IAutoplayer.h"

class GameEventReport;
class IFrameCapture;

// Plays a parsed script through the input a player uses: the pointer, the keys and the gamepad
// of engine::Input, so the UI event system and the game see presses exactly as they see a
// player's. It runs between frames: before each frame it carries out commands until one needs
// frames to pass (`wait`, `until`, `click`, `type`, `screenshot`), and says when the run is over.
//
//   ScriptRunner script(ScriptParser::ParseFile(file), file, events, std::cout, nullptr);
//   std::optional<int> exitCode;
//   while (!(exitCode = script.BeforeFrame())) runtime.Step(1.0 / 60.0);
//
// A command that cannot be carried out, or an `until` that does not hold in time, ends the run
// with exit code 3 and one line on stderr naming the script line. `quit` and the end of the
// script end it with 0; the caller then quits the game as a player does (it saves).
class ScriptRunner {
 public:
  static constexpr int kScriptFailed = ExitCode::kScriptFailed;

  // `origin` names the script in messages; `capture` is null without a window.
  ScriptRunner(std::vector<ScriptCommand> commands, std::string origin, const GameEventReport& events,
               std::ostream& out, IFrameCapture* capture);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Nothing while the script goes on; the exit code once it is over.
  std::optional<int> BeforeFrame();

 private:
  enum class Progress { Next, Waiting };

  Progress Run(const ScriptCommand& command);
  void Enter(const ScriptCommand& command);
  Progress RunWait(const ScriptCommand& command) const;
  Progress RunUntil(const ScriptCommand& command);
  bool Holds(const ScriptCommand& command);
  Progress RunClick(const ScriptCommand& command);
  Progress RunType(const ScriptCommand& command);
  Progress RunScreenshot(const ScriptCommand& command);
  void RunPress(const ScriptCommand& command);
  void RunRelease();
  void RunAutoplay(const ScriptCommand& command);
  // A tap at a point: pressed and released in the next frame.
  void Tap(glm::vec2 point);
  void HandBackTheCharacter();
  [[noreturn]] void Fail(const ScriptCommand& command, const std::string& why) const;
  double Elapsed() const;

  std::vector<ScriptCommand> commands_;
  std::string origin_;
  const GameEventReport& events_;
  std::ostream& out_;
  IFrameCapture* capture_;
  size_t index_ = 0;
  std::optional<int> exitCode_;

  // The command being carried out: when it began, what had been seen by then, how far it got.
  bool entered_ = false;
  double startedAt_ = 0.0;
  int64_t seenBefore_ = 0;
  int64_t stagesEnded_ = 0;
  int phase_ = 0;
  std::string lastWhyNot_;
  engine::Ref<engine::InputField> field_;
  // The screenshot asked for: answered, and how.
  std::shared_ptr<std::optional<std::string>> captureAnswer_;

  bool pointerHeld_ = false;
  glm::vec2 pointerAt_{0.0f};
  std::unique_ptr<IAutoplayer> bot_;
};
