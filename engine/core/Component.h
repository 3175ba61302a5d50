#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {

class Collider;
struct ControllerHit;
class GameObject;
class Runtime;
class Transform;

// A piece of behaviour or data attached to a GameObject. Add one with
// `object->AddComponent<T>(args...)`; the object owns it.
//
// Callbacks, called by the engine on the main thread (see Runtime.h for the frame order):
//   Awake      once, when the component first lives in an active object (at AddComponent on an
//              active object, else when the object first becomes active in its hierarchy);
//              for a prefab or a scene, after the whole tree has been built.
//   OnEnable   after Awake and whenever it becomes enabled and active again; OnDisable the reverse.
//   Start      once, before its first Update, in the first frame step where it is enabled and active.
//              Components created during Update start in the next frame.
//   Update / LateUpdate once a frame, FixedUpdate once per fixed step (only after Start).
//   OnDestroy  when it or its object is destroyed (end of frame, or a scene load).
// An exception escaping any callback is logged once and the game goes on.
//
// Routines (C++20 coroutines, see engine/routine/Wait.h):
//   engine::Routine Blink() { while (true) { Toggle(); co_await engine::Wait::Seconds(0.5); } }
//   auto handle = StartRoutine(Blink());   // runs at once up to the first wait
//   StopRoutine(handle);
// A routine ends with its component (destroyed) or its object (deactivated).
// Delayed calls: `Invoke([this] { InitInvoke(); }, 0.1);` fires once that much game time has
// passed (checked after the frame's routines); `CancelInvoke()` drops them all.
class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  Transform* GetTransform() const { return transform(); }
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;
  // Enabled (for a Behaviour) and on an object that is active in a loaded scene.
  bool isActiveAndEnabled() const;
  // Start has run: the component has been through a frame of its own (a control is on screen).
  bool hasStarted() const { return started_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  void Invoke(std::function<void()> call, double delaySeconds);
  void CancelInvoke();
  bool IsInvoking() const { return pendingInvokes_ > 0; }

  // Runs once when the component is destroyed, after OnDestroy. Subscriptions use it (AddTo).
  void AddDestroyAction(std::function<void()> action);

  // "OnTriggerEnter of game::Goal on 'Goal'": where an exception came from, for reports.
  // Modules that dispatch the events below wrap each call in ExceptionReport::Guard with it.
  std::string Describe(const char* callback) const;

  // Events sent by other engine modules (physics, application). Override what you need.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnControllerColliderHit(const ControllerHit&) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // The window took (true) or lost (false) the keyboard focus: the player turned to something else.
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // For data-only components (renderers, colliders, UI data) that never need Start, Update,
  // FixedUpdate or LateUpdate: keeps them off the per-frame lists. Call in the constructor.
  void SkipFrameCallbacks() { frameCallbacks_ = false; }
  // For Behaviour: the enabled flag. A plain Component is always enabled.
  bool enabledSelf() const { return enabled_; }
  void SetEnabledSelf(bool enabled);

 private:
  friend class GameObject;
  friend class Object;
  friend class Runtime;
  friend class RoutineScheduler;
  friend class DelayedCalls;

  // Lifecycle steps driven by the object and the runtime.
  void Activate();
  void Deactivate();
  void RunDestroyCallbacks();
  void Teardown();
  bool CanRunFrameCallbacks() const;

  GameObject* gameObject_ = nullptr;
  Runtime* runtime_ = nullptr;  // set while registered for frame callbacks
  int32_t frameSlot_ = -1;
  int32_t pendingInvokes_ = 0;
  bool enabled_ = true;
  bool frameCallbacks_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
  bool destroyRequested_ = false;
  bool tornDown_ = false;
  std::vector<RoutineHandle> routines_;
  std::vector<std::function<void()>> destroyActions_;
};

}  // namespace engine

// The member templates above need the full GameObject.
#include "engine/core/GameObject.h"
