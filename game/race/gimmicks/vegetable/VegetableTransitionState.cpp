/*
 * Takes one item on a press; a release changes nothing.
 */
#include "game/race/gimmicks/vegetable/VegetableTransitionState.h"

#include "game/race/character/CharacterModel.h"

void VegetableTransitionState::Tap(bool isTap) {
  if (isTap) _model->SetItemCount(_model->ItemCount() - 1);
}
