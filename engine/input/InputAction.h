#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputBinding.h"
#include "engine/input/InputControls.h"
#include "engine/reactive/ObserverList.h"

namespace engine {

class InputActionMap;
class InputSystem;

enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// Something the player does ("Move", "Touch"), read from any of its bindings. While enabled it
// reads its controls once per frame in the input phase (see InputSystem) and fires:
//   Value       started + performed when its value leaves zero, performed on every change,
//               cancelled when it returns to zero (or the action is disabled mid-way);
//   Button      started when actuated, performed at the press point (0.5), cancelled on release;
//   PassThrough performed on every change.
// With several bindings the most actuated control wins. A 2-D composite ("Dpad" or "2DVector")
// combines its up/down/left/right parts and is normalised like a stick: W+D gives (0.707, 0.707).
//
//   auto id = move.performed.Add([this](const InputAction::CallbackContext& c) {
//     direction = c.ReadValue<glm::vec2>();
//   });
//   move.Enable();
//   ...
//   move.performed.Remove(id);
class InputAction {
 public:
  class CallbackContext {
   public:
    CallbackContext(const InputAction& action, InputActionPhase phase, glm::vec2 value)
        : action_(&action), phase_(phase), value_(value) {}

    const InputAction& action() const { return *action_; }
    InputActionPhase phase() const { return phase_; }
    bool started() const { return phase_ == InputActionPhase::Started; }
    bool performed() const { return phase_ == InputActionPhase::Performed; }
    bool canceled() const { return phase_ == InputActionPhase::Canceled; }
    // glm::vec2 for vector actions; float gives the x of a button or axis, the length of a vector.
    template <class T>
    T ReadValue() const;
    bool ReadValueAsButton() const;

   private:
    const InputAction* action_;
    InputActionPhase phase_;
    glm::vec2 value_;
  };

  using Callback = std::function<void(const CallbackContext&)>;

  // Handlers of one phase, called in the order they were added. Removing a handler while the
  // event fires stops it from being called from then on.
  class Event {
   public:
    using Id = uint64_t;
    Id Add(Callback callback);
    void Remove(Id id);
    void Invoke(const CallbackContext& context) { handlers_.Next(context); }
    bool empty() const { return !handlers_.HasObservers(); }

   private:
    ObserverList<CallbackContext> handlers_;
  };

  explicit InputAction(std::string name, InputActionType type = InputActionType::Value,
                       std::string expectedControlType = "", std::string id = "");
  ~InputAction();
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;

  const std::string& name() const { return name_; }
  const std::string& id() const { return id_; }
  InputActionType type() const { return type_; }
  const std::string& expectedControlType() const { return expectedControlType_; }
  InputActionMap* actionMap() const { return map_; }

  // Bindings; a composite is its head followed by its parts.
  void AddBinding(InputBinding binding);
  void AddBinding(std::string path, std::string groups = "");
  // Adds the composite head; follow with AddCompositePart for each part.
  void AddCompositeBinding(std::string composite, std::string name = "");
  void AddCompositePart(std::string part, std::string path, std::string groups = "");
  const std::vector<InputBinding>& bindings() const { return bindings_; }

  // Enabling needs a running runtime (the actions are read in its input phase).
  void Enable();
  void Disable();
  bool enabled() const { return phase_ != InputActionPhase::Disabled; }
  InputActionPhase phase() const { return phase_; }
  bool IsPressed() const;
  template <class T>
  T ReadValue() const;

  Event started;
  Event performed;
  Event canceled;

  // Reads the controls and moves the phase; the input system calls this once per frame.
  void Evaluate(InputSystem& system);

 private:
  friend class InputActionMap;

  struct Candidate {
    glm::vec2 value{0.0f};
    float magnitude = 0.0f;
  };

  bool IsBindingActive(const InputBinding& binding) const;
  Candidate ReadBindings(InputSystem& system);
  Candidate ReadComposite(size_t head, InputSystem& system, size_t& next);
  void ResolveControls();
  void Transition(const Candidate& current);
  void Fire(Event& event, InputActionPhase phase, glm::vec2 value);
  void Unregister();

  std::string name_;
  std::string id_;
  InputActionType type_;
  std::string expectedControlType_;
  InputActionMap* map_ = nullptr;
  std::vector<InputBinding> bindings_;
  std::vector<InputControls::Control> controls_;  // per binding, resolved on Enable
  bool controlsResolved_ = false;
  InputActionPhase phase_ = InputActionPhase::Disabled;
  glm::vec2 value_{0.0f};
  bool isVector_ = false;
  InputSystem* system_ = nullptr;
  std::weak_ptr<const bool> systemAlive_;
};

template <>
glm::vec2 InputAction::CallbackContext::ReadValue<glm::vec2>() const;
template <>
float InputAction::CallbackContext::ReadValue<float>() const;
template <>
glm::vec2 InputAction::ReadValue<glm::vec2>() const;
template <>
float InputAction::ReadValue<float>() const;

}  // namespace engine
