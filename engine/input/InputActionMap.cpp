/*
 * Holds a set of actions and decides which of their bindings take part. AddAction gives each
 * action a pointer back to its map, and IsBindingActive then applies two independent filters,
 * groups and device layouts, taking each from the map if set there and from the asset otherwise.
 */
#include "engine/input/InputActionMap.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/InputActionAsset.h"

namespace engine {
namespace {

// Strips a complete pair only, so that "<Gamepad>" and "Gamepad" both equal what deviceLayout
// returns.
std::string_view WithoutBrackets(std::string_view layout) {
  if (layout.size() >= 2 && layout.front() == '<' && layout.back() == '>') return layout.substr(1, layout.size() - 2);
  return layout;
}

bool PassesMask(const InputBinding& binding, const std::optional<InputBinding>& mask) {
  // Of the mask only `groups` is read; its other fields have no effect.
  if (!mask || mask->groups.empty()) return true;
  // A mask of several groups lets a binding of any of them through.
  std::string_view rest = mask->groups;
  // For ";Gamepad" the first piece is empty and skipped, then "Gamepad" is tested. A mask of just
  // ";" has no usable piece and lets nothing through.
  while (true) {
    const size_t split = rest.find(';');
    const std::string_view group = rest.substr(0, split);
    if (!group.empty() && binding.InGroup(group)) return true;
    if (split == std::string_view::npos) return false;
    rest.remove_prefix(split + 1);
  }
}

bool PassesDevices(const InputBinding& binding, const std::optional<std::vector<std::string>>& devices) {
  if (!devices) return true;
  const std::string_view layout = binding.deviceLayout();
  // An empty list, unlike no list, blocks every binding. A path without a layout, such as
  // "2DVector", gives "" here and matches no named device. The comparison is case-sensitive.
  return std::any_of(devices->begin(), devices->end(),
                     [&](const std::string& device) { return WithoutBrackets(device) == layout; });
}

}  // namespace

InputActionMap::InputActionMap(std::string name, std::string id) : name_(std::move(name)), id_(std::move(id)) {}

InputAction& InputActionMap::AddAction(std::string name, InputActionType type, std::string expectedControlType,
                                       std::string id) {
  auto action = std::make_unique<InputAction>(std::move(name), type, std::move(expectedControlType), std::move(id));
  action->map_ = this;
  actions_.push_back(std::move(action));
  return *actions_.back();
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
  // Actions are tried in the order they were added, so the first of two with the same name is
  // found.
  for (const auto& action : actions_) {
    if (action->name() == nameOrId || (!action->id().empty() && action->id() == nameOrId)) return action.get();
  }
  if (throwIfNotFound) {
    throw std::invalid_argument("no action \"" + std::string(nameOrId) + "\" in action map \"" + name_ + "\"");
  }
  return nullptr;
}

std::vector<InputBinding> InputActionMap::bindings() const {
  std::vector<InputBinding> all;
  for (const auto& action : actions_) all.insert(all.end(), action->bindings().begin(), action->bindings().end());
  return all;
}

void InputActionMap::Enable() {
  for (const auto& action : actions_) action->Enable();
}

void InputActionMap::Disable() {
  for (const auto& action : actions_) action->Disable();
}

bool InputActionMap::enabled() const {
  // all_of is true for an empty range, so the first test makes a map without actions report false.
  return !actions_.empty() &&
         std::all_of(actions_.begin(), actions_.end(), [](const auto& action) { return action->enabled(); });
}

bool InputActionMap::IsBindingActive(const InputBinding& binding) const {
  // A mask set on the map replaces the asset's and is not combined with it: one with empty groups
  // lets everything through even if the asset's mask is narrower. The devices on the next line are
  // chosen separately, so one filter can come from the map and the other from the asset.
  const auto& mask = bindingMask_ || !asset_ ? bindingMask_ : asset_->bindingMask();
  const auto& devices = devices_ || !asset_ ? devices_ : asset_->devices();
  return PassesMask(binding, mask) && PassesDevices(binding, devices);
}

}  // namespace engine
