#pragma once

#include <string>
#include <vector>

namespace engine {

// A named set of devices the game can be played with ("Keyboard&Mouse", "Gamepad"); bindings
// join it through their groups.
struct InputControlScheme {
  struct DeviceRequirement {
    std::string controlPath;  // "<Keyboard>"
    bool isOptional = false;
    bool isOR = false;
  };

  std::string name;
  std::string bindingGroup;
  std::vector<DeviceRequirement> deviceRequirements;
};

}  // namespace engine
