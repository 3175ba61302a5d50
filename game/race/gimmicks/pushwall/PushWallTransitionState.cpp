/*
 * A release and an item count of exactly zero are separate events that both lead to LeaveGimmick.
 */
#include "game/race/gimmicks/pushwall/PushWallTransitionState.h"

#include "game/race/character/CharacterModel.h"

void PushWallTransitionState::Tap(bool isTap) {
  if (!isTap) _model->LeaveGimmick();
}

void PushWallTransitionState::Item(int32_t count) {
  if (count == 0) _model->LeaveGimmick();
}
