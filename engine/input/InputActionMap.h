#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"

namespace engine {

class InputActionAsset;

// A named set of actions switched on and off together ("Player").
class InputActionMap {
 public:
  explicit InputActionMap(std::string name, std::string id = "");
  InputActionMap(const InputActionMap&) = delete;
  InputActionMap& operator=(const InputActionMap&) = delete;

  const std::string& name() const { return name_; }
  const std::string& id() const { return id_; }
  InputActionAsset* asset() const { return asset_; }

  InputAction& AddAction(std::string name, InputActionType type = InputActionType::Value,
                         std::string expectedControlType = "", std::string id = "");
  // Null when missing; with throwIfNotFound a missing action throws std::invalid_argument.
  InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
  const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
  // Every action's bindings, in action order.
  std::vector<InputBinding> bindings() const;

  void Enable();
  void Disable();
  // True when every action is enabled.
  bool enabled() const;

  // Only bindings in this group take part (none: all of them). Overrides the asset's mask.
  const std::optional<InputBinding>& bindingMask() const { return bindingMask_; }
  void SetBindingMask(std::optional<InputBinding> mask) { bindingMask_ = std::move(mask); }
  // Only bindings to these device layouts ("Gamepad" or "<Gamepad>") take part (none: all).
  const std::optional<std::vector<std::string>>& devices() const { return devices_; }
  void SetDevices(std::optional<std::vector<std::string>> devices) { devices_ = std::move(devices); }

  // The binding mask and device filter of the map, else of its asset.
  bool IsBindingActive(const InputBinding& binding) const;

 private:
  friend class InputActionAsset;

  std::string name_;
  std::string id_;
  InputActionAsset* asset_ = nullptr;
  std::vector<std::unique_ptr<InputAction>> actions_;
  std::optional<InputBinding> bindingMask_;
  std::optional<std::vector<std::string>> devices_;
};

}  // namespace engine
