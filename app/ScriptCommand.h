#pragma once

#include <string>

#include <glm/vec2.hpp>

// One line of a play script, parsed (see ScriptParser for the language).
struct ScriptCommand {
  enum class Kind {
    Wait,
    UntilScene,
    UntilEvent,
    UntilState,
    UntilButton,
    // Not written in scripts: `--autoplay --stages N` waits for N stage ends.
    UntilStageEnds,
    Click,
    Stick,
    Press,
    Release,
    Key,
    Type,
    Autoplay,
    Dump,
    Screenshot,
    Quit,
  };

  static constexpr double kDefaultTimeoutSeconds = 120.0;
  // The longest a `wait` or an `until` may be given: an hour of game time.
  static constexpr double kMaxSeconds = 3600.0;

  Kind kind = Kind::Dump;
  // Where it was written: the line number from 1, and the line without its comment.
  int line = 0;
  std::string source;
  // The scene, event, state, button, key or input field named, or the screenshot's file.
  std::string name;
  // What `type` types.
  std::string text;
  // `wait`: how long; `until`: how long at most (for the stage ends of --autoplay: for each stage).
  // Seconds of game time.
  double seconds = 0.0;
  // `stick`: the stick's value; `press`: where (when `hasPoint`).
  glm::vec2 point{0.0f};
  bool hasPoint = false;
  // `key ... down`, `autoplay on`.
  bool on = false;
  // UntilStageEnds: how many.
  int count = 0;
};
