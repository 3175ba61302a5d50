#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Ref.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class Component;
class GameObject;
class Scene;

// Owns the scenes and runs the game one frame per Step. The most recently created runtime that
// is still alive is the current one, which static calls (Time, GameObject::Find, Destroy,
// SceneManager) use. Main thread only.
//
//   engine::Runtime runtime;
//   engine::SceneManager::RegisterScene("Loading", BuildLoadingScene);
//   engine::SceneManager::LoadScene("Loading");   // between frames: at once
//   while (running) runtime.Step(1.0 / 60.0);
//
// One Step(frameSeconds):
//   0. work posted to the main thread (MainThread::Post) runs;
//   1. clocks advance: deltaTime = min(frame, 1/3 s) x timeScale; unscaled and real time too;
//   2. fixed steps of 0.02 s of game time while the bank allows (none at time scale 0):
//      FixedUpdate of every started component, EveryFixedUpdate hooks, AfterFixedUpdate hooks
//      (the physics step);
//   3. InputUpdate hooks;
//   4. Start for components that have not started, then Update; EveryUpdate hooks;
//   5. routines waiting for a frame, seconds or a condition resume; delayed calls fire;
//      AfterRoutines hooks;
//   6. LateUpdate; LateUpdate hooks (tweens);
//   7. Draw hooks (the front-end);
//   8. routines waiting for the end of the frame resume; EndOfFrame hooks;
//   9. deferred destruction, then a requested scene load.
// Headless, real time advances by frameSeconds; a window front-end passes the wall clock as
// realSeconds. Exceptions escaping any of this are logged once and the frame goes on.
class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The current runtime; throws std::logic_error when there is none.
  static Runtime& Current();
  static Runtime* CurrentOrNull();

  void Step(double frameSeconds);
  void Step(double frameSeconds, double realSeconds);
  bool inFrame() const { return inFrame_; }

  FrameHookId AddFrameHook(FramePhase phase, std::function<void()> hook);
  void RemoveFrameHook(FrameHookId id);

  // The application went to the background (true) or came back (false): OnApplicationPause of
  // every component on an active object.
  void SendApplicationPause(bool paused);
  // The window gained (true) or lost (false) the focus: Application::isFocused follows, then
  // OnApplicationFocus of every component on an active object. A repeat of the state it is
  // already in is not sent again.
  void SendApplicationFocus(bool hasFocus);
  void SendApplicationQuit();

  // A routine that belongs to no component (services); it ends with the runtime.
  RoutineHandle StartRoutine(Routine routine);

  const Clock& clock() const { return clock_; }
  Clock& clock() { return clock_; }
  RoutineScheduler& routines() { return routines_; }
  const RoutineScheduler& routines() const { return routines_; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }

  Scene& activeScene() { return *activeScene_; }
  Scene& keptScene() { return *keptScene_; }
  void RequestSceneLoad(const std::string& name);
  const std::string& pendingSceneName() const { return pendingScene_; }
  int sceneLoadCount() const { return sceneLoadCount_; }
  // Components on the per-frame lists (those that may get Start/Update).
  size_t frameComponentCount() const { return frameComponents_.size() - holes_; }

  // Reads false once this runtime is gone; for things that may outlive it (subscriptions).
  std::weak_ptr<const bool> aliveToken() const { return alive_; }

 private:
  friend class Component;
  friend class GameObject;
  friend class Object;

  struct PendingDestroy {
    Ref<GameObject> object;
    Ref<Component> component;
  };

  void Register(Component* component);
  void Unregister(Component* component);
  void QueueDestroy(GameObject* object);
  void QueueDestroy(Component* component);
  void Keep(GameObject* root);

  void RunFixedSteps();
  void RunStartAndUpdate();
  void RunLateUpdate();
  void FinishFrame();
  void ProcessDestroyQueue();
  void DestroyObjectNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void LoadSceneNow(const std::string& name);
  template <class Call>
  void SendToActiveComponents(const char* callback, Call call);
  void DestroyAllIn(Scene& scene);
  void CompactFrameComponents();
  template <class Callback>
  void ForEachStarted(size_t count, const char* name, Callback callback);

  Clock clock_;
  FrameHooks hooks_;
  RoutineScheduler routines_{clock_};
  DelayedCalls delayedCalls_{clock_};
  std::unique_ptr<Scene> keptScene_;
  std::unique_ptr<Scene> activeScene_;
  std::vector<Component*> frameComponents_;
  size_t holes_ = 0;
  std::vector<PendingDestroy> destroyQueue_;
  std::vector<Ref<GameObject>> keepAfterBuild_;
  std::string pendingScene_;
  int sceneLoadCount_ = 0;
  bool inFrame_ = false;
  bool buildingScene_ = false;
  int dispatchDepth_ = 0;  // inside SendApplicationPause/Quit
  Runtime* previous_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
