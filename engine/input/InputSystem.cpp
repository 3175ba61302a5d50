/*
 * Keeps one input system per runtime and drives its Update from a frame hook held for the object's
 * lifetime. Callbacks may change either list during an update: consumers are walked through a
 * copy, while actions are walked in place, with removals leaving null slots that are erased at the
 * end.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/ExceptionReport.h"
#include "engine/core/PerRuntime.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputAction.h"

namespace engine {
namespace {

PerRuntime<InputSystem>& Instances() {
  static PerRuntime<InputSystem> instances;
  return instances;
}

}  // namespace

InputSystem::InputSystem(Runtime& runtime) : runtime_(runtime), runtimeAlive_(runtime.aliveToken()) {
  hook_ = runtime.AddFrameHook(FramePhase::InputUpdate, [this] { Update(); });
}

InputSystem::~InputSystem() {
  // The runtime may be destroyed first, leaving runtime_ dangling, so the token is asked before
  // the reference is used.
  if (!runtimeAlive_.expired()) runtime_.RemoveFrameHook(hook_);
}

InputSystem* InputSystem::Current() { return Instances().Get(); }
InputSystem* InputSystem::Existing() { return Instances().Peek(); }

InputSystem::ConsumerId InputSystem::AddPointerConsumer(std::function<void()> consumer) {
  const ConsumerId id = nextConsumerId_++;
  consumers_.push_back({id, std::move(consumer)});
  return id;
}

void InputSystem::RemovePointerConsumer(ConsumerId id) {
  // A consumer removed by another one during an update still runs in that update if its turn had
  // not come, because the walk uses the copy.
  std::erase_if(consumers_, [id](const Consumer& c) { return c.id == id; });
}

void InputSystem::AddAction(InputAction* action) {
  if (std::find(actions_.begin(), actions_.end(), action) != actions_.end()) return;
  actions_.push_back(action);
  actionsChanged_ = true;
}

void InputSystem::RemoveAction(InputAction* action) {
  auto it = std::find(actions_.begin(), actions_.end(), action);
  if (it == actions_.end()) return;
  *it = nullptr;  // compacted after the update that may be walking the list
  actionsChanged_ = true;
}

void InputSystem::Update() {
  pointer_.Update();
  keyboard_.Update();
  gamepad_.Update();
  touchscreen_.Update();
  const auto consumers = consumers_;  // a consumer may add or remove others
  for (const Consumer& consumer : consumers) {
    ExceptionReport::Guard("input pointer consumer", consumer.run);
  }
  // An index is used because Evaluate may add actions and reallocate the vector, which would
  // invalidate iterators. Actions appended this way are evaluated in the same pass.
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (InputAction* action = actions_[i]) {
      ExceptionReport::Guard([action] { return "input action " + action->name(); }, [&] { action->Evaluate(*this); });
    }
  }
  if (actionsChanged_) {
    std::erase(actions_, nullptr);
    actionsChanged_ = false;
  }
}

}  // namespace engine
