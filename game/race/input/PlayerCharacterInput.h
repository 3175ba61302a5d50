#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlScheme.h"
#include "game/race/input/IPlayerActions.h"

// The player's input definition, built from its embedded JSON text "PlayerCharacterInput": one
// action map "Player" with "Move" (a 2-D value: the gamepad's left stick, which the on-screen
// stick also drives, the WASD / arrow keys, joystick and XR sticks) and "Touch" (a button: the
// gamepad's right trigger, the mouse's left button, a tap, joystick and XR triggers), and the
// control schemes "Keyboard&Mouse", "Gamepad", "Touch", "Joystick" and "XR".
//
//   PlayerCharacterInput input;
//   input.Player().Move().performed.Add([&](const auto& c) { model.SetDirection(c.ReadValue<glm::vec2>()); });
//   input.Enable();
class PlayerCharacterInput {
 public:
  // The "Player" action set.
  class PlayerActions {
   public:
    explicit PlayerActions(PlayerCharacterInput& wrapper) : m_Wrapper(&wrapper) {}

    engine::InputAction& Move() const;
    engine::InputAction& Touch() const;
    engine::InputActionMap& Get() const;
    void Enable() const { Get().Enable(); }
    void Disable() const { Get().Disable(); }
    bool enabled() const { return Get().enabled(); }
    // Detaches the previous receiver's OnMove and OnTouch from the started, performed and
    // cancelled events of both actions, then attaches the new receiver's; null detaches only.
    void SetCallbacks(IPlayerActions* instance) const;

   private:
    PlayerCharacterInput* m_Wrapper;
  };

  // Throws std::invalid_argument if the definition lacks the "Player" map or one of its actions.
  PlayerCharacterInput();
  ~PlayerCharacterInput();
  PlayerCharacterInput(const PlayerCharacterInput&) = delete;
  PlayerCharacterInput& operator=(const PlayerCharacterInput&) = delete;

  // The embedded definition text.
  static std::string_view DefinitionJson();

  // Null once disposed.
  engine::InputActionAsset* asset() const { return asset_.get(); }
  // Destroys the definition; the actions stop and every accessor below throws std::logic_error.
  void Dispose();

  const std::optional<engine::InputBinding>& bindingMask() const;
  void SetBindingMask(std::optional<engine::InputBinding> mask);
  const std::optional<std::vector<std::string>>& devices() const;
  void SetDevices(std::optional<std::vector<std::string>> devices);
  const std::vector<engine::InputControlScheme>& controlSchemes() const;
  bool Contains(const engine::InputAction* action) const;
  // Every action of the definition, in order (enumeration).
  std::vector<engine::InputAction*> actions() const;
  void Enable();
  void Disable();

  PlayerActions Player() { return PlayerActions(*this); }

  const engine::InputControlScheme& KeyboardMouseScheme();
  const engine::InputControlScheme& GamepadScheme();
  const engine::InputControlScheme& TouchScheme();
  const engine::InputControlScheme& JoystickScheme();
  const engine::InputControlScheme& XRScheme();

 private:
  engine::InputActionAsset& Definition() const;
  const engine::InputControlScheme& Scheme(int& cachedIndex, std::string_view name);

  std::unique_ptr<engine::InputActionAsset> asset_;
  engine::InputActionMap* m_Player = nullptr;
  engine::InputAction* m_Player_Move = nullptr;
  engine::InputAction* m_Player_Touch = nullptr;
  IPlayerActions* m_PlayerActionsCallbackInterface = nullptr;
  // Handler ids of the attached receiver: Move then Touch, each started, performed, cancelled.
  std::array<engine::InputAction::Event::Id, 6> m_PlayerCallbackIds{};
  int m_KeyboardMouseSchemeIndex = -1;
  int m_GamepadSchemeIndex = -1;
  int m_TouchSchemeIndex = -1;
  int m_JoystickSchemeIndex = -1;
  int m_XRSchemeIndex = -1;
};
