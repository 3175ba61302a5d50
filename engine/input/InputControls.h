#pragma once

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

namespace engine {

class InputSystem;

// A control named by a binding path, resolved once. The controls the engine has:
//   <Keyboard>/<key>            a key (see KeyCodeFromControlName)
//   <Mouse>/leftButton, <Pointer>/press, <Mouse>/press
//   <Gamepad>/leftStick (vector), <Gamepad>/rightTrigger, <Gamepad>/buttonSouth|East|West|North,
//   <Gamepad>/start, <Gamepad>/select, <Gamepad>/leftShoulder, <Gamepad>/rightShoulder,
//   <Gamepad>/dpad/up|down|left|right
//   <Touchscreen>/primaryTouch/tap, <Touchscreen>/primaryTouch/press, <Touchscreen>/press
// Any other path (other devices such as joysticks or XR controllers) resolves to no control
// and never actuates.
class InputControls {
 public:
  enum class Kind { None, Key, PointerButton, GamepadStick, GamepadTrigger, GamepadButton, PrimaryTouch };

  struct Control {
    Kind kind = Kind::None;
    KeyCode key = KeyCode::None;
    GamepadButton button = GamepadButton::Count;
    bool isVector() const { return kind == Kind::GamepadStick; }
  };

  static Control Resolve(std::string_view path);
  // The control's value now: buttons and keys 0 or 1 (a trigger 0..1) in x; sticks as vectors.
  // nullopt when the control's device is absent.
  static std::optional<glm::vec2> Read(const Control& control, InputSystem& system);
};

}  // namespace engine
