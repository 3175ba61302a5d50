/*
 * Turns the character's state, frame by frame, into at most one touch action, remembering between
 * calls whether the press is held and whether the current vegetable was tapped.
 */
#include "game/autoplay/ThumbPlan.h"

#include "game/autoplay/GimmickNeeds.h"

ThumbPlan::Action ThumbPlan::Next(GimmickType state, bool racing) {
  const bool wantHold = racing && GimmickNeeds::HoldsThePress(state);
  // A change of hold uses up the frame: a vegetable reached while holding gives Release first and
  // Tap on the next call.
  if (wantHold != holding_) {
    holding_ = wantHold;
    return wantHold ? Action::Press : Action::Release;
  }
  if (state != GimmickType::Vegetable) {
    tappedThisVegetable_ = false;
    return Action::None;
  }
  if (!racing || tappedThisVegetable_ || holding_) return Action::None;
  tappedThisVegetable_ = true;
  return Action::Tap;
}
