/*
 * Turns a binding path into a small Control value, then reads that value against the live devices
 * whenever asked. Resolve splits the path into a device layout and a control name, both of which
 * must be known; Read switches on the resulting kind and asks the matching device of the
 * InputSystem. Nothing is cached here, so a Control holds no device state and gives a fresh answer
 * after each input update.
 */
#include "engine/input/InputControls.h"

#include <array>
#include <utility>

#include "engine/input/InputSystem.h"

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, GamepadButton>, 12> GamepadButtons{{
    {"buttonSouth", GamepadButton::South},
    {"buttonEast", GamepadButton::East},
    {"buttonWest", GamepadButton::West},
    {"buttonNorth", GamepadButton::North},
    {"leftShoulder", GamepadButton::LeftShoulder},
    {"rightShoulder", GamepadButton::RightShoulder},
    {"start", GamepadButton::Start},
    {"select", GamepadButton::Select},
    {"dpad/up", GamepadButton::DpadUp},
    {"dpad/down", GamepadButton::DpadDown},
    {"dpad/left", GamepadButton::DpadLeft},
    {"dpad/right", GamepadButton::DpadRight},
}};

using Control = InputControls::Control;
using Kind = InputControls::Kind;

// The stick and the trigger are matched before the table because they carry analog values and need
// no GamepadButton; names are compared with their case.
Control ResolveGamepad(std::string_view control) {
  if (control == "leftStick") return {Kind::GamepadStick};
  if (control == "rightTrigger") return {Kind::GamepadTrigger};
  for (const auto& [name, button] : GamepadButtons) {
    if (control == name) return {Kind::GamepadButton, KeyCode::None, button};
  }
  return {};
}

float Pressed(bool pressed) { return pressed ? 1.0f : 0.0f; }

}  // namespace

InputControls::Control InputControls::Resolve(std::string_view path) {
  if (path.empty() || path.front() != '<') return {};
  const size_t close = path.find('>');
  // The size test comes first so that path[close + 1] is never read past the end. For
  // "<Gamepad>/dpad/up" close is 8, the layout is the 7 characters from index 1, and the control
  // is "dpad/up" from index 10.
  if (close == std::string_view::npos || close + 1 >= path.size() || path[close + 1] != '/') return {};
  const std::string_view layout = path.substr(1, close - 1);
  const std::string_view control = path.substr(close + 2);
  if (layout == "Keyboard") {
    if (auto key = KeyCodeFromControlName(control)) return {Kind::Key, *key};
    return {};
  }
  if (layout == "Mouse" || layout == "Pointer") {
    return control == "leftButton" || control == "press" ? Control{Kind::PointerButton} : Control{};
  }
  if (layout == "Gamepad") return ResolveGamepad(control);
  if (layout == "Touchscreen") {
    const bool primary = control == "primaryTouch/tap" || control == "primaryTouch/press" || control == "press";
    return primary ? Control{Kind::PrimaryTouch} : Control{};
  }
  return {};
}

std::optional<glm::vec2> InputControls::Read(const Control& control, InputSystem& system) {
  Gamepad& pad = system.gamepad();
  switch (control.kind) {
    case Kind::None: return std::nullopt;
    case Kind::Key: return glm::vec2(Pressed(system.keyboard().isPressed(control.key)), 0.0f);
    case Kind::PointerButton: return glm::vec2(Pressed(system.pointer().isPressed()), 0.0f);
    case Kind::GamepadStick:
      // An absent pad gives nullopt rather than zero, so a caller can tell it from a stick at
      // rest.
      if (!pad.present()) return std::nullopt;
      return pad.leftStick();
    case Kind::GamepadTrigger:
      if (!pad.present()) return std::nullopt;
      return glm::vec2(pad.rightTrigger(), 0.0f);
    case Kind::GamepadButton:
      if (!pad.present()) return std::nullopt;
      return glm::vec2(Pressed(pad.isPressed(control.button)), 0.0f);
    case Kind::PrimaryTouch: {
      const auto& touches = system.touchscreen().touches();
      if (!system.touchscreen().present()) return std::nullopt;
      // The front touch is the oldest one listed. A finished touch stays in the list for one
      // update, so its phase must be checked as well, or a lifted finger would still read 1.
      const bool down = !touches.empty() && touches.front().phase != TouchPhase::Ended &&
                        touches.front().phase != TouchPhase::Canceled;
      return glm::vec2(Pressed(down), 0.0f);
    }
  }
  return std::nullopt;
}

}  // namespace engine
