/*
 * Carries a component through its life. Activate wakes it once and then enables it, Deactivate and
 * SetEnabledSelf keep OnEnable and OnDisable paired through enableCalled_, and RunDestroyCallbacks
 * ends in Teardown, which releases whatever the component still holds. State flags are set before
 * the callback they belong to, so a callback that re-enters these methods sees the new state and
 * is not run twice. Lifecycle callbacks run under ExceptionReport::Guard, so one that throws is
 * logged and the steps after it still run.
 */
#include "engine/core/Component.h"

#include <utility>

#include "engine/core/ExceptionReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {

Component::~Component() {
  // Freed without going through destruction (a prefab whose builder threw, a runtime that
  // ends): subscriptions and routines still have to go.
  if (!tornDown_) Teardown();
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

// Needs an owning object, unlike transform() and isActiveAndEnabled(), which accept a null
// gameObject_.
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

bool Component::CanRunFrameCallbacks() const { return enabled_ && gameObject_->activeInHierarchy_; }

std::string Component::Describe(const char* callback) const {
  std::string where(callback);
  where += " of ";
  where += ExceptionReport::TypeName(typeid(*this));
  if (gameObject_) where += " on '" + gameObject_->name() + "'";
  return where;
}

void Component::SetEnabledSelf(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake or on an inactive object only the flag changes; a later Activate reads it and
  // decides whether OnEnable is due.
  if (!awoken_ || !gameObject_->activeInHierarchy_ || tornDown_) return;
  if (enabled && !enableCalled_) {
    enableCalled_ = true;
    ExceptionReport::Guard([this] { return Describe("OnEnable"); }, [this] { OnEnable(); });
  } else if (!enabled && enableCalled_) {
    enableCalled_ = false;
    ExceptionReport::Guard([this] { return Describe("OnDisable"); }, [this] { OnDisable(); });
  }
}

void Component::Activate() {
  if (tornDown_) return;
  if (!awoken_) {
    awoken_ = true;
    // Done once, ahead of Awake; components that called SkipFrameCallbacks are not registered.
    if (frameCallbacks_) {
      if (Runtime* runtime = Runtime::CurrentOrNull()) runtime->Register(this);
    }
    ExceptionReport::Guard([this] { return Describe("Awake"); }, [this] { Awake(); });
  }
  // Checked afresh because Awake may have disabled the component, deactivated the object, or
  // already caused OnEnable by toggling the flag.
  if (enabled_ && !enableCalled_ && gameObject_->activeInHierarchy_) {
    enableCalled_ = true;
    ExceptionReport::Guard([this] { return Describe("OnEnable"); }, [this] { OnEnable(); });
  }
}

void Component::Deactivate() {
  if (enableCalled_) {
    enableCalled_ = false;
    ExceptionReport::Guard([this] { return Describe("OnDisable"); }, [this] { OnDisable(); });
  }
  // Outside the check above, since a disabled component can still have running routines.
  StopAllRoutines();
}

void Component::RunDestroyCallbacks() {
  if (tornDown_) return;
  // A component that never woke gets no OnDestroy, but its resources are still released.
  if (awoken_) ExceptionReport::Guard([this] { return Describe("OnDestroy"); }, [this] { OnDestroy(); });
  Teardown();
}

void Component::Teardown() {
  if (tornDown_) return;
  // Set first, so that code run from here on cannot start routines or schedule new calls on this
  // component.
  tornDown_ = true;
  StopAllRoutines();
  // Components kept off the frame lists have no runtime_, so the current runtime serves for
  // cancelling their delayed calls.
  Runtime* runtime = runtime_ ? runtime_ : Runtime::CurrentOrNull();
  if (runtime) {
    runtime->delayedCalls().CancelAll(this);
    if (frameSlot_ >= 0) runtime->Unregister(this);
  }
  auto actions = std::move(destroyActions_);
  destroyActions_.clear();
  for (auto& action : actions) {
    ExceptionReport::Guard([this] { return Describe("destroy action"); }, action);
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  Runtime* runtime = Runtime::CurrentOrNull();
  if (!runtime) {
    Log::Error("StartRoutine: no engine runtime is running");
    return {};
  }
  if (tornDown_ || !gameObject_ || !gameObject_->activeInHierarchy_) {
    Log::Error("StartRoutine: the routine could not be started because '" + (gameObject_ ? gameObject_->name() : "") +
               "' is not active");
    return {};
  }
  return runtime->routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) {
  // Only this component's own routines.
  for (const RoutineHandle& own : routines_) {
    if (own == handle) {
      handle.Stop();
      return;
    }
  }
}

void Component::StopAllRoutines() {
  if (routines_.empty()) return;
  Runtime* runtime = Runtime::CurrentOrNull();
  if (!runtime) return;
  // Iterates over a copy, so the loop stays valid if stopping a routine changes routines_.
  const auto handles = routines_;
  for (const RoutineHandle& handle : handles) runtime->routines().Stop(handle);
}

void Component::Invoke(std::function<void()> call, double delaySeconds) {
  Runtime* runtime = Runtime::CurrentOrNull();
  if (!runtime || tornDown_) return;
  runtime->delayedCalls().Schedule(this, std::move(call), delaySeconds);
}

void Component::CancelInvoke() {
  if (Runtime* runtime = Runtime::CurrentOrNull()) runtime->delayedCalls().CancelAll(this);
}

void Component::AddDestroyAction(std::function<void()> action) {
  if (!action) return;
  // The stored list has already been taken by Teardown, so a late action runs at once instead of
  // being lost.
  if (tornDown_) {
    ExceptionReport::Guard([this] { return Describe("destroy action"); }, action);
    return;
  }
  destroyActions_.push_back(std::move(action));
}

}  // namespace engine
