#pragma once

#include "game/race/GimmickType.h"

// What the bot's thumb does in a gimmick: it holds the screen from the moment the character is
// in a swim, on a tricycle or at a push wall until it has left it (a release there would stop
// the character), and taps once on each vegetable. Elsewhere the screen is let go.
class ThumbPlan {
 public:
  enum class Action { None, Press, Release, Tap };

  // The action for this frame, given the character's state (and whether it can act at all).
  Action Next(GimmickType state, bool racing);
  bool holding() const { return holding_; }
  // The pointer was let go from outside (the bot handed the character back).
  void Forget() { holding_ = false; }

 private:
  bool holding_ = false;
  bool tappedThisVegetable_ = false;
};
