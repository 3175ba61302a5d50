#pragma once

#include <cstdint>
#include <string>

#include "engine/text/LocalText.h"

// The words the race's screen and its result dialogs show about the race itself: the counts'
// messages, the progress strip, the user's marker, the pause and what ended the race. Each is a
// catalogue text, so it follows the player's language.
class RaceWords {
 public:
  static engine::LocalText GoalFlag();
  static engine::LocalText UserMarker();
  static engine::LocalText Paused();
  // "3 more needed": the items the user still lacks at a wall, a weight or a plot.
  static engine::LocalText Shortage(int32_t missing);
  // "Needs 5": the items a gimmick needs, over it.
  static engine::LocalText Need(int32_t items);
  // The user won the race.
  static engine::LocalText UserFirst();
  // "小飞 reached the goal first": the rival that won.
  static engine::LocalText RivalFirst(const std::string& rivalName);
  // What the deadly object the user ran into did to it, by the object's name ("Pit", "Head" of a
  // hammer, "Log"); a general line for any other.
  static engine::LocalText Fell(const std::string& deadlyObjectName);
};
