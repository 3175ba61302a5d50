#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlScheme.h"

namespace engine {

// A whole input definition: action maps with their actions and bindings, and control schemes.
// Usually read from its JSON text:
//   { "name": "...",
//     "maps": [ { "name": "Player", "id": "...",
//                 "actions":  [ { "name": "Move", "type": "Value", "id": "...",
//                                 "expectedControlType": "Vector2", "processors": "",
//                                 "interactions": "" } ],
//                 "bindings": [ { "name": "", "id": "...", "path": "<Gamepad>/leftStick",
//                                 "interactions": "", "processors": "", "groups": ";Gamepad",
//                                 "action": "Move", "isComposite": false,
//                                 "isPartOfComposite": false } ] } ],
//     "controlSchemes": [ { "name": "Gamepad", "bindingGroup": "Gamepad",
//                           "devices": [ { "devicePath": "<Gamepad>", "isOptional": false,
//                                          "isOR": false } ] } ] }
// Action types are "Value", "Button" and "PassThrough".
class InputActionAsset {
 public:
  InputActionAsset() = default;
  InputActionAsset(const InputActionAsset&) = delete;
  InputActionAsset& operator=(const InputActionAsset&) = delete;
  ~InputActionAsset();

  // Throws std::invalid_argument when the text is not such a definition (bad JSON, a map or
  // action without a name, an unknown action type, a binding naming an unknown action).
  static std::unique_ptr<InputActionAsset> FromJson(std::string_view json);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  InputActionMap& AddActionMap(std::string name, std::string id = "");
  // Null when missing; with throwIfNotFound a missing map throws std::invalid_argument.
  InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false) const;
  // "Map/Action", or an action name searched in every map.
  InputAction* FindAction(std::string_view path, bool throwIfNotFound = false) const;
  const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }
  // Every action of every map, in order.
  std::vector<InputAction*> actions() const;
  bool Contains(const InputAction* action) const;

  void AddControlScheme(InputControlScheme scheme) { schemes_.push_back(std::move(scheme)); }
  const std::vector<InputControlScheme>& controlSchemes() const { return schemes_; }
  // The index in controlSchemes of the scheme of that name, or -1.
  int FindControlSchemeIndex(std::string_view name) const;

  void Enable();
  void Disable();

  const std::optional<InputBinding>& bindingMask() const { return bindingMask_; }
  void SetBindingMask(std::optional<InputBinding> mask) { bindingMask_ = std::move(mask); }
  const std::optional<std::vector<std::string>>& devices() const { return devices_; }
  void SetDevices(std::optional<std::vector<std::string>> devices) { devices_ = std::move(devices); }

 private:
  std::string name_;
  std::vector<std::unique_ptr<InputActionMap>> maps_;
  std::vector<InputControlScheme> schemes_;
  std::optional<InputBinding> bindingMask_;
  std::optional<std::vector<std::string>> devices_;
};

}  // namespace engine
