/*
 * Moves a swimmer along its own forward direction, at a speed worked out afresh from its item
 * count on each step, so a change in items takes effect at once. Tap switches the movement on and
 * off.
 */
#include "game/race/gimmicks/swim/SwimMoveState.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "game/race/RaceParam.h"
#include "game/race/character/CharacterModel.h"
#include "game/race/gimmicks/CharacterStateSetup.h"
#include "game/util/ZorvVibrateManager.h"

SwimMoveState::SwimMoveState(engine::CharacterController* controller, float speed, float swimAdvantageSpeed,
                             std::shared_ptr<CharacterModel> model)
    : _controller(controller), _speed(speed), _model(std::move(model)), _swimAdvantageSpeed(swimAdvantageSpeed) {}

float SwimMoveState::SpeedWith(int32_t itemCount) const {
  // A character that can carry nothing gets no bonus (rather than a division by zero).
  if (!_model || _model->MaxStockItemCount <= 0) return _speed;
  // The bonus is proportional to how full the stock is: speed 4, advantage 2 and 5 of 10 items
  // give 4 + 2 * 0.5 = 5. The casts matter, as integer division would make 5 / 10 zero.
  return _speed + _swimAdvantageSpeed * (static_cast<float>(itemCount) / static_cast<float>(_model->MaxStockItemCount));
}

void SwimMoveState::Drag(glm::vec2 /*direction*/, float /*prec*/) {
  // Movement starts switched on, so a character that gets no Tap keeps swimming. After a release
  // there is neither motion nor vibration.
  if (!_isMove) return;
  if (_model && _model->IsUser()) {
    if (auto* vibrate = ZorvVibrateManager::Instance()) vibrate->PlayVibrate(VibrateType::Selection);
  }
  const float speed = SpeedWith(_model ? _model->ItemCount() : 0);
  // There is no downward part, unlike in running.
  if (_controller) _controller->Move(transform()->forward() * speed * StepSeconds());
}

SwimMoveState* SwimMoveState::AddTo(const CharacterStateSetup& setup) {
  return setup.character.AddComponent<SwimMoveState>(setup.controller, RaceParam::Float("swim_speed"),
                                                     RaceParam::Float("swim_advantage_speed"), setup.model);
}
