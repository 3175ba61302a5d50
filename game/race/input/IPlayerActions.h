#pragma once

#include "engine/input/InputAction.h"

// Receives the "Player" actions of PlayerCharacterInput, attached with Player().SetCallbacks.
class IPlayerActions {
 public:
  virtual ~IPlayerActions() = default;
  virtual void OnMove(const engine::InputAction::CallbackContext& context) = 0;
  virtual void OnTouch(const engine::InputAction::CallbackContext& context) = 0;
};
