#include "game/race/input/PlayerInput.h"

#include <utility>

#include <glm/vec2.hpp>

#include "game/race/character/CharacterModel.h"
#include "game/race/input/PlayerCharacterInput.h"

PlayerInput::PlayerInput() { SkipFrameCallbacks(); }

PlayerInput::~PlayerInput() = default;

void PlayerInput::Init(std::shared_ptr<CharacterModel> model) {
  _model = std::move(model);
  _input = std::make_unique<PlayerCharacterInput>();
  auto player = _input->Player();
  // The direction follows every change of the stick while it is deflected, and is (0, 0) once it
  // is back at rest. Only the heading counts: any deflection walks at full speed.
  player.Move().performed.Add([this](const engine::InputAction::CallbackContext& context) { OnMove(context); });
  player.Move().canceled.Add([this](const engine::InputAction::CallbackContext&) { OnStop(); });
  player.Touch().performed.Add([this](const engine::InputAction::CallbackContext&) { _model->SetTap(true); });
  player.Touch().canceled.Add([this](const engine::InputAction::CallbackContext&) { _model->SetTap(false); });
  if (enabled()) _input->Enable();
}

void PlayerInput::OnMove(const engine::InputAction::CallbackContext& context) {
  if (_model) _model->SetDirection(context.ReadValue<glm::vec2>());
}

void PlayerInput::OnStop() {
  if (_model) _model->SetDirection({0.0f, 0.0f});
}

void PlayerInput::OnEnable() {
  if (_input) _input->Enable();
}

void PlayerInput::OnDisable() {
  if (_input) _input->Disable();
}
