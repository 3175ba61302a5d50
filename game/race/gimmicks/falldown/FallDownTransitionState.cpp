/*
 * Adds up fixed steps in Drag until the get-up time is reached, then tells the model to get up.
 */
#include "game/race/gimmicks/falldown/FallDownTransitionState.h"

#include <utility>

#include "engine/core/Time.h"
#include "game/race/RaceParam.h"
#include "game/race/character/CharacterModel.h"
#include "game/race/gimmicks/CharacterStateSetup.h"

FallDownTransitionState::FallDownTransitionState(std::shared_ptr<CharacterModel> model, float getUpTime)
    : TransitionStateBase(std::move(model)), _getUpTime(getUpTime) {}

void FallDownTransitionState::Drag(glm::vec2 /*direction*/) {
  _nowTime += engine::Time::fixedDeltaTime();
  // With a get-up time of 1 s and steps of 0.02 s, this lets about 50 calls pass. A time of 0 gets
  // the character up on the first one.
  if (_nowTime < _getUpTime) return;
  _model->GetUp();
  // Without the reset, another fall timed by this object would end at once.
  _nowTime = 0.0f;
}

std::unique_ptr<ITransitionState> FallDownTransitionState::Make(const CharacterStateSetup& setup) {
  return std::make_unique<FallDownTransitionState>(setup.model, RaceParam::Float("character_get_up_time"));
}
