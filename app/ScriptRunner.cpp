/*
 * Plays a parsed script against the running game, one command at a time. BeforeFrame drives it:
 * Enter resets the state the commands share (start time, phase, counts, pending answers), then Run
 * is called on each frame until the command reports Next. Commands that act at once let the next
 * one start before the same frame, while the waiting ones give the frame back to the game. Input
 * is fed through engine::Input, and what happened is read from the event report, the active scene
 * and UiReach. A command that cannot be carried out throws from Fail, and BeforeFrame turns that
 * into the exit code kScriptFailed.
 */
#include "app/ScriptRunner.h"

#include <iostream>
#include <utility>

#include "app/GameEventReport.h"
#include "app/IFrameCapture.h"
#include "app/ScriptError.h"
#include "app/ScriptText.h"
#include "app/StateDump.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiReach.h"
#include "game/core/Autoplayers.h"

namespace {

using Kind = ScriptCommand::Kind;

// A picture that is not drawn within this time will not be: the window is gone or minimised.
constexpr double kScreenshotPatienceSeconds = 5.0;
// A name box holds a few words; more Backspace presses than this mean the field does not listen.
constexpr int kMostCharactersToErase = 1000;

// Uses the position in the name table as the enum's value, so the table must list the states in
// the enum's order, counted from 0.
std::optional<GameState> StateNamed(const std::string& name) {
  const auto& names = EnumNames<GameState>::Values;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<GameState>(i);
  }
  return std::nullopt;
}

// Characters, not bytes: Backspace removes one character.
int CharacterCount(const std::string& utf8) {
  int count = 0;
  // In UTF-8 the bytes after a character's first have the top bits 10, so they add nothing: "é" is
  // C3 A9 and counts as 1.
  for (const char byte : utf8) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

}  // namespace

// `events` and `out` are kept by reference and must outlive the runner. `capture` may be null, and
// then a screenshot command fails.
ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::string origin, const GameEventReport& events,
                           std::ostream& out, IFrameCapture* capture)
    : commands_(std::move(commands)), origin_(std::move(origin)), events_(events), out_(out), capture_(capture) {}

// Covers a run that ends while the script is still going and the bot still plays.
ScriptRunner::~ScriptRunner() { HandBackTheCharacter(); }

// Gives nothing while the script goes on and the exit code once it is over; later calls return the
// same code and run no command.
std::optional<int> ScriptRunner::BeforeFrame() {
  if (exitCode_) return exitCode_;
  try {
    while (index_ < commands_.size()) {
      const ScriptCommand& command = commands_[index_];
      if (!entered_) Enter(command);
      if (Run(command) == Progress::Waiting) {
        // Reached at most once a call, so the bot plays one turn for a frame however many commands
        // ran before it.
        if (bot_) bot_->Play();
        return std::nullopt;
      }
      // Cleared before moving on, so the next command gets its own Enter.
      entered_ = false;
      ++index_;
      // Commands written after `quit` are not run, and the script counts as played through.
      if (command.kind == Kind::Quit) break;
    }
    exitCode_ = 0;
  } catch (const ScriptError& failure) {
    std::cerr << "plimbo: " << failure.what() << "\n" << std::flush;
    exitCode_ = kScriptFailed;
  }
  // Both endings pass here, the finished script and the failed one, so the bot does not keep the
  // character.
  HandBackTheCharacter();
  return exitCode_;
}

void ScriptRunner::Enter(const ScriptCommand& command) {
  entered_ = true;
  startedAt_ = engine::Time::unscaledTimeAsDouble();
  phase_ = 0;
  lastWhyNot_.clear();
  field_ = nullptr;
  captureAnswer_.reset();
  switch (command.kind) {
    // Remembers the count at the start, so an `until event` waits for a new event and is not met
    // by one that came earlier.
    case Kind::UntilEvent: seenBefore_ = events_.EventCount(command.name); break;
    case Kind::UntilStageEnds:
      seenBefore_ = events_.EventCount("stage_end");
      stagesEnded_ = 0;
      break;
    case Kind::UntilState: seenBefore_ = events_.StateCount(*StateNamed(command.name)); break;
    // RunType relies on this 0, as it counts its Backspace presses in seenBefore_.
    default: seenBefore_ = 0; break;
  }
  engine::Log::Info("script line " + engine::Numbers::Format(command.line) + ": " +
                    ScriptText::Printable(command.source));
}

// Next lets the following command start before the same frame: `stick 1 0` and then `press` both
// reach the game together. Waiting calls this again for the same command before the next frame.
ScriptRunner::Progress ScriptRunner::Run(const ScriptCommand& command) {
  switch (command.kind) {
    case Kind::Wait: return RunWait(command);
    case Kind::UntilScene:
    case Kind::UntilEvent:
    case Kind::UntilState:
    case Kind::UntilButton:
    case Kind::UntilStageEnds: return RunUntil(command);
    case Kind::Click: return RunClick(command);
    case Kind::Type: return RunType(command);
    case Kind::Screenshot: return RunScreenshot(command);
    case Kind::Stick: engine::Input::FeedGamepadStick(command.point); break;
    case Kind::Press: RunPress(command); break;
    case Kind::Release: RunRelease(); break;
    case Kind::Key: engine::Input::FeedKey(*engine::KeyCodeFromControlName(command.name), command.on); break;
    case Kind::Autoplay: RunAutoplay(command); break;
    case Kind::Dump: out_ << StateDump::Line(events_) << '\n' << std::flush; break;
    case Kind::Quit: engine::Application::Quit(); break;
  }
  return Progress::Next;
}

double ScriptRunner::Elapsed() const { return engine::Time::unscaledTimeAsDouble() - startedAt_; }

// For `wait 1` the sum after 60 frames may be just under 1; the added 1e-9 ends the wait there and
// not a frame later. `wait 0` ends at once.
ScriptRunner::Progress ScriptRunner::RunWait(const ScriptCommand& command) const {
  // Frames of 1/60 s add up to a little less or more than a round number of seconds.
  return Elapsed() + 1e-9 >= command.seconds ? Progress::Next : Progress::Waiting;
}

// Looks at the condition before the clock, so one that is met just as the time runs out still
// counts, and a time of 0 checks exactly once.
ScriptRunner::Progress ScriptRunner::RunUntil(const ScriptCommand& command) {
  if (Holds(command)) return Progress::Next;
  if (Elapsed() + 1e-9 >= command.seconds) {
    std::string why = "not met within " + engine::Numbers::FormatFloat(command.seconds) + " s";
    if (!lastWhyNot_.empty()) why += " (" + lastWhyNot_ + ")";
    Fail(command, why);
  }
  return Progress::Waiting;
}

// Besides answering, it notes in lastWhyNot_ what it saw, which RunUntil puts in the message when
// the time is up.
bool ScriptRunner::Holds(const ScriptCommand& command) {
  switch (command.kind) {
    case Kind::UntilScene: {
      const engine::Scene& scene = engine::SceneManager::GetActiveScene();
      lastWhyNot_ = "the scene is " + scene.name();
      // The name alone is not enough: the scene must also have finished loading.
      return scene.isLoaded() && scene.name() == command.name;
    }
    case Kind::UntilEvent: return events_.EventCount(command.name) > seenBefore_;
    case Kind::UntilState: {
      const GameState state = *StateNamed(command.name);
      const auto now = events_.CurrentGameState();
      lastWhyNot_ = now ? "the state is " + std::string(EnumNames<GameState>::Values[static_cast<size_t>(*now)])
                        : "no game state in this scene";
      // Also true when the state was entered since the command began and has been left again, so a
      // short state between two checks is not missed.
      return now == state || events_.StateCount(state) > seenBefore_;
    }
    case Kind::UntilButton: {
      const engine::UiReach::Result reach = engine::UiReach::Find(command.name);
      lastWhyNot_ = reach.whyNot;
      return reach.control != nullptr;
    }
    case Kind::UntilStageEnds: {
      // With a count of 3 and 120 s, stages ending at 100, 210 and 320 s pass: the clock restarts
      // at each end, and no stage took more than 110 s.
      const int64_t ended = events_.EventCount("stage_end") - seenBefore_;
      // Each stage has its own time: a long run is stuck only when one stage does not end.
      if (ended > stagesEnded_) startedAt_ = engine::Time::unscaledTimeAsDouble();
      stagesEnded_ = ended;
      lastWhyNot_ = engine::Numbers::Format(ended) + " stages ended";
      return ended >= command.count;
    }
    default: return true;
  }
}

// Down and up are both fed before one frame, so callers must let that frame run before they look
// at the result.
void ScriptRunner::Tap(glm::vec2 point) {
  engine::Input::FeedPointer(point, true);
  engine::Input::FeedPointer(point, false);
  pointerAt_ = point;
}

// Takes two calls: the first finds the button and taps it, the second comes a frame later and lets
// the script go on. A button out of reach fails at once, so a script should wait with `until
// button` first.
ScriptRunner::Progress ScriptRunner::RunClick(const ScriptCommand& command) {
  if (phase_ == 1) return Progress::Next;  // the frame with the tap has run
  // The tap uses the same pointer as `press`, and its release would end the hold.
  if (pointerHeld_) Fail(command, "the pointer is held down (release it first)");
  const engine::UiReach::Result reach = engine::UiReach::Find(command.name);
  if (!reach.control) Fail(command, "cannot press " + command.name + ": " + reach.whyNot);
  Tap(reach.screenPoint);
  phase_ = 1;
  return Progress::Waiting;
}

// Works in phases with a frame between them: tap the field, empty it and feed the text, press
// Return, compare. A field holding "Bob" takes one frame for the tap, three for Backspace, one for
// the text and one for Return before the check.
ScriptRunner::Progress ScriptRunner::RunType(const ScriptCommand& command) {
  switch (phase_) {
    case 0: {
      if (pointerHeld_) Fail(command, "the pointer is held down (release it first)");
      const engine::UiReach::Result reach = engine::UiReach::Find(command.name);
      if (!reach.control) Fail(command, "cannot press " + command.name + ": " + reach.whyNot);
      // UiReach finds controls of other kinds too, so one without an InputField is turned down
      // before it is tapped.
      field_ = reach.control->GetComponent<engine::InputField>();
      if (!field_) Fail(command, command.name + " is not an input field");
      Tap(reach.screenPoint);
      phase_ = 1;
      return Progress::Waiting;
    }
    case 1: {
      // Fetched again on each call, because the field may be gone or may have lost the focus since
      // the last frame.
      engine::InputField* field = field_.get();
      if (!field || !field->isFocused()) Fail(command, command.name + " did not take the typing");
      // What the field held goes first, one Backspace a frame, as a player clears it.
      if (!field->text().empty()) {
        // The 1001st press fails the script, so a field that ignores Backspace cannot hold it up
        // for ever.
        if (++seenBefore_ > kMostCharactersToErase) Fail(command, command.name + " does not clear");
        engine::Input::FeedKey(engine::KeyCode::Backspace, true);
        engine::Input::FeedKey(engine::KeyCode::Backspace, false);
        return Progress::Waiting;
      }
      engine::Input::FeedText(command.text);
      phase_ = 2;
      return Progress::Waiting;
    }
    case 2:
      engine::Input::FeedKey(engine::KeyCode::Return, true);
      engine::Input::FeedKey(engine::KeyCode::Return, false);
      phase_ = 3;
      return Progress::Waiting;
    default: {
      const engine::InputField* field = field_.get();
      // Return may close the box; when the field is gone there is nothing left to compare, and the
      // command succeeds.
      if (field && field->text() != command.text) {
        Fail(command, command.name + " holds '" + field->text() + "' after typing (" +
                          engine::Numbers::Format(CharacterCount(field->text())) + " characters)");
      }
      return Progress::Next;
    }
  }
}

ScriptRunner::Progress ScriptRunner::RunScreenshot(const ScriptCommand& command) {
  if (!capture_) Fail(command, "a screenshot needs the window: nothing is drawn under --headless");
  if (phase_ == 0) {
    // Shared with the callback, which may answer after this command has failed and Enter has
    // dropped captureAnswer_. No value means no answer yet, an empty string means written, and
    // other text is the reason it was not.
    auto answer = std::make_shared<std::optional<std::string>>();
    captureAnswer_ = answer;
    capture_->CaptureNextFrame(command.name, [answer](bool written, const std::string& error) {
      *answer = written ? std::string() : (error.empty() ? std::string("nothing was drawn") : error);
    });
    phase_ = 1;
    return Progress::Waiting;
  }
  if (captureAnswer_ && *captureAnswer_) {
    if (!(*captureAnswer_)->empty()) Fail(command, "the screenshot was not written: " + **captureAnswer_);
    return Progress::Next;
  }
  if (Elapsed() > kScreenshotPatienceSeconds) Fail(command, "no frame was drawn to take the screenshot from");
  return Progress::Waiting;
}

void ScriptRunner::RunPress(const ScriptCommand& command) {
  // Without a point the press lands in the middle: (640, 360) on a 1280 x 720 screen. The place is
  // kept for the release.
  pointerAt_ = command.hasPoint ? command.point : engine::Ui::screenSize() * 0.5f;
  engine::Input::FeedPointer(pointerAt_, true);
  pointerHeld_ = true;
}

void ScriptRunner::RunRelease() {
  // Lets go where the pointer was last put down, since `release` names no point.
  engine::Input::FeedPointer(pointerAt_, false);
  pointerHeld_ = false;
}

void ScriptRunner::RunAutoplay(const ScriptCommand& command) {
  if (!command.on) {
    HandBackTheCharacter();
    return;
  }
  // A second `autoplay on` keeps the bot that is already playing.
  if (bot_) return;
  bot_ = Autoplayers::Make();
  if (!bot_) Fail(command, "no bot in this build");
}

// Does nothing without a bot, so `autoplay off`, the end of the script and the destructor may each
// call it. The bot must give the character back before it is destroyed.
void ScriptRunner::HandBackTheCharacter() {
  if (!bot_) return;
  bot_->HandBack();
  bot_.reset();
}

// Builds messages such as: play.txt:4: click Start: cannot press Start: ... The throw ends the
// script, so callers may rely on what they checked before it.
void ScriptRunner::Fail(const ScriptCommand& command, const std::string& why) const {
  throw ScriptError(origin_ + ":" + engine::Numbers::Format(command.line) + ": " + command.source + ": " + why);
}
