#pragma once

#include <string>
#include <string_view>

namespace engine {

// One binding of an action: a control path ("<Gamepad>/leftStick", "<Keyboard>/w"), or the head
// of a composite ("Dpad", "2DVector") followed by its parts (name "up", "down", "left", "right").
// `groups` lists the control schemes the binding belongs to, separated by ';' (";Gamepad").
struct InputBinding {
  std::string name;
  std::string id;
  std::string path;
  std::string interactions;
  std::string processors;
  std::string groups;
  std::string action;
  bool isComposite = false;
  bool isPartOfComposite = false;

  // True when `group` is one of this binding's groups (compared without case).
  bool InGroup(std::string_view group) const;
  // The device layout of the path without its brackets ("Gamepad"), or "" when it has none.
  std::string_view deviceLayout() const;
};

}  // namespace engine
