/*
 * Turns the state of bound controls into started, performed and canceled callbacks. Evaluate reads
 * the bindings, picks the most strongly actuated one and passes it to Transition, which moves the
 * phase according to the action type and calls handlers through Fire. Enable has to register the
 * action with the current InputSystem first, and Disable takes it out again. Handlers run in the
 * middle of these steps and may disable the action, so the code checks enabled() again before
 * starting or performing.
 */
#include "engine/input/InputAction.h"

#include <cctype>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr float PressPoint = 0.5f;
// Works out at 0.375, below the press point, so that a trigger hovering near 0.5 does not press
// and release over and over.
constexpr float ReleasePoint = PressPoint * 0.75f;

// Ignores case in the binding's name only, so `part` has to be given in lower case. The cast to
// unsigned char is needed because std::tolower is undefined for negative values.
bool IsPart(const InputBinding& binding, std::string_view part) {
  if (binding.name.size() != part.size()) return false;
  for (size_t i = 0; i < part.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(binding.name[i])) != part[i]) return false;
  }
  return true;
}

bool IsVectorControlType(std::string_view type) { return type == "Vector2" || type == "Stick" || type == "Dpad"; }

}  // namespace

// ---- events and contexts ----

InputAction::Event::Id InputAction::Event::Add(Callback callback) {
  return handlers_.Add(Observer<CallbackContext>{std::move(callback), {}});
}

void InputAction::Event::Remove(Id id) { handlers_.Remove(id); }

template <>
glm::vec2 InputAction::CallbackContext::ReadValue<glm::vec2>() const {
  return value_;
}
template <>
float InputAction::CallbackContext::ReadValue<float>() const {
  // A vector reads as its length, so (0.6, 0.8) gives 1. A single axis keeps its sign, so -1 stays
  // -1 and does not count as a pressed button.
  return action_->isVector_ ? glm::length(value_) : value_.x;
}
bool InputAction::CallbackContext::ReadValueAsButton() const { return ReadValue<float>() >= PressPoint; }

template <>
glm::vec2 InputAction::ReadValue<glm::vec2>() const {
  return value_;
}
template <>
float InputAction::ReadValue<float>() const {
  return isVector_ ? glm::length(value_) : value_.x;
}

// ---- the action ----

InputAction::InputAction(std::string name, InputActionType type, std::string expectedControlType, std::string id)
    : name_(std::move(name)),
      id_(std::move(id)),
      type_(type),
      expectedControlType_(std::move(expectedControlType)),
      isVector_(IsVectorControlType(expectedControlType_)) {}

// Leaves the system without firing canceled, so no handler gets a context for an action being
// destroyed.
InputAction::~InputAction() { Unregister(); }

void InputAction::AddBinding(InputBinding binding) {
  binding.action = name_;
  // A composite yields a two-axis value, so the action becomes a vector whatever control type it
  // was declared with.
  if (binding.isComposite && !isVector_) isVector_ = true;
  bindings_.push_back(std::move(binding));
  // controls_ runs parallel to bindings_, so a new binding makes it out of date until the next
  // read.
  controlsResolved_ = false;
}

void InputAction::AddBinding(std::string path, std::string groups) {
  InputBinding binding;
  binding.path = std::move(path);
  binding.groups = std::move(groups);
  AddBinding(std::move(binding));
}

void InputAction::AddCompositeBinding(std::string composite, std::string name) {
  InputBinding binding;
  binding.name = std::move(name);
  binding.path = std::move(composite);
  binding.isComposite = true;
  AddBinding(std::move(binding));
}

// Parts belong to the composite added just before them. Add them straight after
// AddCompositeBinding, since any other binding in between ends the group.
void InputAction::AddCompositePart(std::string part, std::string path, std::string groups) {
  InputBinding binding;
  binding.name = std::move(part);
  binding.path = std::move(path);
  binding.groups = std::move(groups);
  binding.isPartOfComposite = true;
  AddBinding(std::move(binding));
}

void InputAction::Enable() {
  if (enabled()) return;
  InputSystem* system = InputSystem::Current();
  if (!system) {
    Log::Warning("Input action \"" + name_ + "\" cannot be enabled without a running runtime");
    return;
  }
  system->AddAction(this);
  system_ = system;
  // Lets Unregister find out later whether the system still exists, as the action may outlive it.
  systemAlive_ = system->aliveToken();
  phase_ = InputActionPhase::Waiting;
  value_ = glm::vec2(0.0f);
}

void InputAction::Disable() {
  if (!enabled()) return;
  // Noted before the phase is overwritten below.
  const bool inProgress = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
  Unregister();
  phase_ = InputActionPhase::Disabled;
  value_ = glm::vec2(0.0f);
  // Comes last, so a handler finds the action already disabled, with its value cleared.
  if (inProgress) Fire(canceled, InputActionPhase::Canceled, glm::vec2(0.0f));
}

void InputAction::Unregister() {
  // An expired token means that system_ points to a destroyed system, which must not be touched.
  if (system_ && !systemAlive_.expired()) system_->RemoveAction(this);
  system_ = nullptr;
  systemAlive_.reset();
}

bool InputAction::IsPressed() const { return enabled() && ReadValue<float>() >= PressPoint; }

void InputAction::ResolveControls() {
  controls_.clear();
  controls_.reserve(bindings_.size());
  for (const InputBinding& binding : bindings_) {
    // A composite head names a kind of composite, not a control. It still gets an empty entry so
    // that indexes match those of bindings_.
    controls_.push_back(binding.isComposite ? InputControls::Control{} : InputControls::Resolve(binding.path));
  }
  controlsResolved_ = true;
}

bool InputAction::IsBindingActive(const InputBinding& binding) const {
  // An action outside a map has nothing to filter its bindings.
  return map_ ? map_->IsBindingActive(binding) : true;
}

// Combines the parts that follow the head into one direction and sets `next` to the first binding
// after them, where ReadBindings goes on. With up and right held, (1, 1) becomes about (0.707,
// 0.707), so diagonals are no faster; up and down together cancel out. Any nonzero direction gets
// full length, even from a part pressed halfway.
InputAction::Candidate InputAction::ReadComposite(size_t head, InputSystem& system, size_t& next) {
  float up = 0.0f, down = 0.0f, left = 0.0f, right = 0.0f;
  next = head + 1;
  for (; next < bindings_.size() && bindings_[next].isPartOfComposite; ++next) {
    const InputBinding& part = bindings_[next];
    if (!IsBindingActive(part)) continue;
    const auto value = InputControls::Read(controls_[next], system);
    if (!value) continue;
    const float amount = value->x;
    // Taking the maximum keeps two keys bound to the same direction from adding up.
    if (IsPart(part, "up")) up = std::max(up, amount);
    if (IsPart(part, "down")) down = std::max(down, amount);
    if (IsPart(part, "left")) left = std::max(left, amount);
    if (IsPart(part, "right")) right = std::max(right, amount);
  }
  glm::vec2 vector(right - left, up - down);
  const float length = glm::length(vector);
  if (length > 0.0f) vector /= length;
  return {vector, length > 0.0f ? 1.0f : 0.0f};
}

InputAction::Candidate InputAction::ReadBindings(InputSystem& system) {
  if (!controlsResolved_) ResolveControls();
  Candidate best;
  for (size_t i = 0; i < bindings_.size();) {
    const InputBinding& binding = bindings_[i];
    Candidate candidate;
    size_t next = i + 1;
    if (binding.isComposite) {
      candidate = ReadComposite(i, system, next);
    } else if (!binding.isPartOfComposite && IsBindingActive(binding)) {
      if (const auto value = InputControls::Read(controls_[i], system)) {
        candidate.value = *value;
        // Magnitude drops the sign, so an axis at -0.8 outweighs one at 0.5 while its value stays
        // negative.
        candidate.magnitude = controls_[i].isVector() ? glm::length(*value) : std::abs(value->x);
      }
    }
    // Only a stronger candidate replaces the best, so on a tie the earlier binding wins.
    if (candidate.magnitude > best.magnitude) best = candidate;
    i = next;
  }
  return best;
}

void InputAction::Evaluate(InputSystem& system) {
  if (!enabled()) return;
  Transition(ReadBindings(system));
}

void InputAction::Transition(const Candidate& current) {
  const glm::vec2 previous = value_;
  // Stored before any callback, so a handler that reads the action itself sees the new value.
  value_ = current.value;
  const bool actuated = current.magnitude > 0.0f;
  switch (type_) {
    case InputActionType::Value:
      if (phase_ == InputActionPhase::Waiting && actuated) {
        // The first actuation fires both events in the same update. If the started handler
        // disables the action, the second Fire does nothing.
        Fire(started, InputActionPhase::Started, value_);
        Fire(performed, InputActionPhase::Performed, value_);
      } else if (phase_ == InputActionPhase::Performed && actuated && value_ != previous) {
        Fire(performed, InputActionPhase::Performed, value_);
      } else if (phase_ != InputActionPhase::Waiting && !actuated) {
        Fire(canceled, InputActionPhase::Canceled, value_);
        phase_ = InputActionPhase::Waiting;
      }
      break;
    case InputActionType::Button:
      // These tests are separate rather than chained, so a key going from 0 to 1 is started and
      // performed in one update. A trigger at 0.3 only starts, at 0.6 performs, at 0.4 stays
      // performed and at 0.2 is canceled.
      if (phase_ == InputActionPhase::Waiting && actuated) Fire(started, InputActionPhase::Started, value_);
      if (phase_ == InputActionPhase::Started && current.magnitude >= PressPoint) {
        Fire(performed, InputActionPhase::Performed, value_);
      }
      if ((phase_ == InputActionPhase::Started && !actuated) ||
          (phase_ == InputActionPhase::Performed && current.magnitude < ReleasePoint)) {
        Fire(canceled, InputActionPhase::Canceled, value_);
        phase_ = InputActionPhase::Waiting;
      }
      break;
    case InputActionType::PassThrough:
      // Reports each change, including the one back to zero, as performed; started and canceled
      // are not used here.
      if (value_ != previous) Fire(performed, InputActionPhase::Performed, value_);
      phase_ = actuated ? InputActionPhase::Performed : InputActionPhase::Waiting;
      break;
  }
}

void InputAction::Fire(Event& event, InputActionPhase phase, glm::vec2 value) {
  // Canceled has to get through on a disabled action, because Disable fires it after
  // unregistering. It leaves phase_ to the caller.
  if (phase != InputActionPhase::Canceled) {
    if (!enabled()) return;  // a handler disabled the action a moment ago
    phase_ = phase;
  }
  event.Invoke(CallbackContext(*this, phase, value));
}

}  // namespace engine
