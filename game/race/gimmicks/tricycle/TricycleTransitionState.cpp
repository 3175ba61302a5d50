/*
 * Letting go and reaching exactly zero items each end the ride through LeaveGimmick.
 */
#include "game/race/gimmicks/tricycle/TricycleTransitionState.h"

#include "game/race/character/CharacterModel.h"

void TricycleTransitionState::Tap(bool isTap) {
  if (!isTap) _model->LeaveGimmick();
}

void TricycleTransitionState::Item(int32_t count) {
  if (count == 0) _model->LeaveGimmick();
}
