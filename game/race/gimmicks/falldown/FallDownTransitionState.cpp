#include "game/race/gimmicks/falldown/FallDownTransitionState.h"

#include <utility>

#include "engine/core/Time.h"
#include "game/race/character/CharacterModel.h"

FallDownTransitionState::FallDownTransitionState(std::shared_ptr<CharacterModel> model, float getUpTime)
    : TransitionStateBase(std::move(model)), _getUpTime(getUpTime) {}

void FallDownTransitionState::Drag(glm::vec2 /*direction*/) {
  _nowTime += engine::Time::fixedDeltaTime();
  if (_nowTime < _getUpTime) return;
  _model->SetState(GimmickType::Collect);
  _nowTime = 0.0f;
}
