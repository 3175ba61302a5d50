#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/input/InputAction.h"

class CharacterModel;
class PlayerCharacterInput;

// Writes the user's stick into the character's steering direction ("Move" performed: the stick's
// vector; cancelled: (0, 0)) and the "Touch" button into its tap flag. Its actions are on while
// the component is.
class PlayerInput : public engine::Behaviour {
 public:
  PlayerInput();
  ~PlayerInput() override;

  void Init(std::shared_ptr<CharacterModel> model);
  void OnMove(const engine::InputAction::CallbackContext& context);
  void OnStop();

  PlayerCharacterInput* input() const { return _input.get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<PlayerCharacterInput> _input;
  std::shared_ptr<CharacterModel> _model;
};
