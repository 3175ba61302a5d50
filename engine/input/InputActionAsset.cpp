/*
 * Builds an asset of action maps, actions, bindings and control schemes from a JSON definition,
 * and answers lookups in it. FromJson reads the maps first and then the schemes; within a map the
 * actions come before the bindings, since a binding refers to its action by name. Missing names,
 * unknown types or actions and wrongly typed arrays throw std::invalid_argument, and the
 * half-built asset is discarded. The asset owns its maps, which point back to it, and Contains
 * relies on that link.
 */
#include "engine/input/InputActionAsset.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/platform/JsonLimits.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A missing key and a value of another type both read as empty, so a "name" of 5 is reported by
// RequiredName as no name at all. The same holds when the JSON value is not an object.
std::string TextOf(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only a JSON true counts; 1 or "true" reads as false.
bool FlagOf(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_boolean() && it->get<bool>();
}

const Json& ArrayOf(const Json& object, const char* key) {
  static const Json empty = Json::array();
  const auto it = object.find(key);
  if (it == object.end()) return empty;
  if (!it->is_array()) throw std::invalid_argument(std::string("input definition: \"") + key + "\" is not an array");
  return *it;
}

// The match is case-sensitive, and an absent type means Value.
InputActionType ParseType(const std::string& type) {
  if (type == "Value" || type.empty()) return InputActionType::Value;
  if (type == "Button") return InputActionType::Button;
  if (type == "PassThrough") return InputActionType::PassThrough;
  throw std::invalid_argument("input definition: unknown action type \"" + type + "\"");
}

std::string RequiredName(const Json& object, const char* what) {
  std::string name = TextOf(object, "name");
  if (name.empty()) throw std::invalid_argument(std::string("input definition: ") + what + " without a name");
  return name;
}

// Copies the fields without checking them; ParseMap then checks that the action exists.
InputBinding ParseBinding(const Json& json) {
  InputBinding binding;
  binding.name = TextOf(json, "name");
  binding.id = TextOf(json, "id");
  binding.path = TextOf(json, "path");
  binding.interactions = TextOf(json, "interactions");
  binding.processors = TextOf(json, "processors");
  binding.groups = TextOf(json, "groups");
  binding.action = TextOf(json, "action");
  binding.isComposite = FlagOf(json, "isComposite");
  binding.isPartOfComposite = FlagOf(json, "isPartOfComposite");
  return binding;
}

void ParseMap(const Json& json, InputActionAsset& asset) {
  if (!json.is_object()) throw std::invalid_argument("input definition: a map is not an object");
  // The map joins the asset before its contents are read. The reference stays valid while more
  // maps are added, because the asset holds each one through a unique_ptr.
  InputActionMap& map = asset.AddActionMap(RequiredName(json, "an action map"), TextOf(json, "id"));
  for (const Json& action : ArrayOf(json, "actions")) {
    map.AddAction(RequiredName(action, "an action"), ParseType(TextOf(action, "type")),
                  TextOf(action, "expectedControlType"), TextOf(action, "id"));
  }
  for (const Json& json : ArrayOf(json, "bindings")) {
    InputBinding binding = ParseBinding(json);
    InputAction* action = map.FindAction(binding.action);
    if (!action) {
      throw std::invalid_argument("input definition: a binding of map \"" + map.name() + "\" names unknown action \"" +
                                  binding.action + "\"");
    }
    // Bindings are added in document order, which matters for composites: a head must be followed
    // directly by its parts.
    action->AddBinding(std::move(binding));
  }
}

InputControlScheme ParseScheme(const Json& json) {
  InputControlScheme scheme;
  scheme.name = RequiredName(json, "a control scheme");
  scheme.bindingGroup = TextOf(json, "bindingGroup");
  for (const Json& device : ArrayOf(json, "devices")) {
    scheme.deviceRequirements.push_back(
        {TextOf(device, "devicePath"), FlagOf(device, "isOptional"), FlagOf(device, "isOR")});
  }
  return scheme;
}

}  // namespace

// Actions leave the input system quietly: no cancelled callbacks into owners being torn down.
InputActionAsset::~InputActionAsset() = default;

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json) {
  // This text serves input that parses but is not an object, such as [1]; Parse receives the same
  // string for its own errors.
  std::string error = "not a JSON object";
  const auto parsed = JsonLimits::Parse<Json>(json, &error);
  if (!parsed || !parsed->is_object()) throw std::invalid_argument("input definition: " + error);
  const Json& root = *parsed;
  auto asset = std::make_unique<InputActionAsset>();
  // Strings are copied out of the parsed document, so the asset does not depend on it after this
  // function returns.
  asset->name_ = TextOf(root, "name");
  for (const Json& map : ArrayOf(root, "maps")) ParseMap(map, *asset);
  for (const Json& scheme : ArrayOf(root, "controlSchemes")) asset->schemes_.push_back(ParseScheme(scheme));
  return asset;
}

// Duplicate names are not rejected: both maps are kept, and FindActionMap returns the earlier one.
InputActionMap& InputActionAsset::AddActionMap(std::string name, std::string id) {
  auto map = std::make_unique<InputActionMap>(std::move(name), std::move(id));
  map->asset_ = this;
  maps_.push_back(std::move(map));
  return *maps_.back();
}

// Name and id are compared map by map, so an earlier map whose id matches wins over a later one
// whose name does. The empty-id test keeps an empty search text from matching maps that have no
// id.
InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool throwIfNotFound) const {
  for (const auto& map : maps_) {
    if (map->name() == nameOrId || (!map->id().empty() && map->id() == nameOrId)) return map.get();
  }
  if (throwIfNotFound) throw std::invalid_argument("no action map \"" + std::string(nameOrId) + "\"");
  return nullptr;
}

// Only the first slash splits the path: "Player/Move" looks for "Move" in map "Player", and
// "Player/a/b" looks there for "a/b". Without a slash the maps are searched in order and the first
// hit wins, so use the full path when maps share action names.
InputAction* InputActionAsset::FindAction(std::string_view path, bool throwIfNotFound) const {
  const size_t slash = path.find('/');
  if (slash != std::string_view::npos) {
    InputActionMap* map = FindActionMap(path.substr(0, slash), throwIfNotFound);
    return map ? map->FindAction(path.substr(slash + 1), throwIfNotFound) : nullptr;
  }
  for (const auto& map : maps_) {
    if (InputAction* action = map->FindAction(path)) return action;
  }
  if (throwIfNotFound) throw std::invalid_argument("no action \"" + std::string(path) + "\"");
  return nullptr;
}

// Builds a new list on each call, map by map. The pointers do not own the actions and must not
// outlive them.
std::vector<InputAction*> InputActionAsset::actions() const {
  std::vector<InputAction*> all;
  for (const auto& map : maps_) {
    for (const auto& action : map->actions()) all.push_back(action.get());
  }
  return all;
}

// Follows the action's links to its map and asset instead of searching. A null action or one
// outside any map gives false, but any other pointer must still refer to a living action.
bool InputActionAsset::Contains(const InputAction* action) const {
  return action && action->actionMap() && action->actionMap()->asset() == this;
}

int InputActionAsset::FindControlSchemeIndex(std::string_view name) const {
  for (size_t i = 0; i < schemes_.size(); ++i) {
    if (schemes_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void InputActionAsset::Enable() {
  for (const auto& map : maps_) map->Enable();
}

void InputActionAsset::Disable() {
  for (const auto& map : maps_) map->Disable();
}

}  // namespace engine
