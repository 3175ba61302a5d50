/*
 * Drives a game frame by frame: Step runs the hooks, component callbacks, routines and delayed
 * calls in a fixed order, and FinishFrame then frees objects and swaps scenes. Components sit in
 * one flat list that the passes walk by index, so removal during a frame only blanks a slot and
 * compaction waits until no pass is running. Destruction and scene loads asked for in mid-frame
 * are likewise stored and carried out at the end. Static calls find their runtime through a
 * file-level pointer, which stepping, loading, event dispatch and teardown set for their duration.
 */
#include "engine/core/Runtime.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/ExceptionReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

Runtime* currentRuntime = nullptr;

// Makes a runtime current for the duration of one of its calls (a test may hold two).
class CurrentScope {
 public:
  // Scopes nest by remembering the pointer they replaced. With runtimes A and B where B is
  // current, A.Step() makes A current and B is current again when it returns.
  explicit CurrentScope(Runtime* runtime) : previous_(std::exchange(currentRuntime, runtime)) {}
  ~CurrentScope() { currentRuntime = previous_; }
  CurrentScope(const CurrentScope&) = delete;
  CurrentScope& operator=(const CurrentScope&) = delete;

 private:
  Runtime* previous_;
};

}  // namespace

Runtime::Runtime()
    : keptScene_(std::make_unique<Scene>("DontDestroyOnLoad")), activeScene_(std::make_unique<Scene>("")) {
  // Both scenes count as loaded from the start, so objects made before the first LoadScene do not
  // wait for a scene build to wake.
  keptScene_->loaded_ = true;
  activeScene_->loaded_ = true;
  previous_ = std::exchange(currentRuntime, this);
  // A game starts in front of the player.
  Application::SetFocused(true);
}

Runtime::~Runtime() {
  {
    // OnDestroy code may use the static calls, so this runtime is made current even if a newer one
    // exists. Callbacks run for both scenes before either is freed, so a callback in one can still
    // reach objects of the other.
    CurrentScope scope(this);
    DestroyAllIn(*activeScene_);
    DestroyAllIn(*keptScene_);
    activeScene_.reset();
    keptScene_.reset();
    routines_.StopAll();
  }
  *alive_ = false;
  if (currentRuntime == this) currentRuntime = previous_;
}

Runtime& Runtime::Current() {
  if (!currentRuntime) throw std::logic_error("no engine::Runtime is running");
  return *currentRuntime;
}

Runtime* Runtime::CurrentOrNull() { return currentRuntime; }

FrameHookId Runtime::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  return hooks_.Add(phase, std::move(hook));
}

void Runtime::RemoveFrameHook(FrameHookId id) { hooks_.Remove(id); }

RoutineHandle Runtime::StartRoutine(Routine routine) {
  CurrentScope scope(this);
  return routines_.Start(std::move(routine), nullptr);
}

void Runtime::Step(double frameSeconds) { Step(frameSeconds, frameSeconds); }

void Runtime::Step(double frameSeconds, double realSeconds) {
  // A nested Step would reach FinishFrame, which frees objects and compacts the list that the
  // outer frame is still walking.
  if (inFrame_) {
    Log::Error("Runtime::Step called from inside a frame; ignored");
    return;
  }
  CurrentScope scope(this);
  inFrame_ = true;
  // Posted work runs before the clock moves, so it still sees the previous frame's times. As
  // inFrame_ is already set, a scene load it requests waits for the end of this frame.
  MainThread::RunPending();
  clock_.BeginFrame(frameSeconds, realSeconds);
  hooks_.Run(FramePhase::BeginFrame);
  RunFixedSteps();
  hooks_.Run(FramePhase::InputUpdate);
  RunStartAndUpdate();
  hooks_.Run(FramePhase::EveryUpdate);
  routines_.ResumeFrameWaits();
  delayedCalls_.FireDue();
  hooks_.Run(FramePhase::AfterRoutines);
  RunLateUpdate();
  hooks_.Run(FramePhase::LateUpdate);
  hooks_.Run(FramePhase::Draw);
  routines_.ResumeEndOfFrameWaits();
  hooks_.Run(FramePhase::EndOfFrame);
  FinishFrame();
  inFrame_ = false;
}

template <class Callback>
void Runtime::ForEachStarted(size_t count, const char* name, Callback callback) {
  // The list is indexed afresh on each turn because a callback may register a component, which can
  // reallocate the vector, or unregister one, which leaves null. Conditions are tested just before
  // each call, so changes made by earlier callbacks count.
  for (size_t i = 0; i < count; ++i) {
    Component* component = frameComponents_[i];
    if (!component || !component->started_ || !component->CanRunFrameCallbacks()) continue;
    ExceptionReport::Guard([&] { return component->Describe(name); }, [&] { callback(component); });
  }
}

void Runtime::RunFixedSteps() {
  const int steps = clock_.TakeFixedSteps();
  for (int step = 0; step < steps; ++step) {
    clock_.BeginFixedStep();
    // Start is handed out later in the frame than this, so a component's first FixedUpdate comes
    // at the earliest in the frame after its Start.
    ForEachStarted(frameComponents_.size(), "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
    hooks_.Run(FramePhase::EveryFixedUpdate);
    hooks_.Run(FramePhase::AfterFixedUpdate);
    clock_.EndFixedStep();
  }
}

void Runtime::RunStartAndUpdate() {
  // Components registered from here on (created by a Start or an Update) wait for the next frame.
  const size_t count = frameComponents_.size();
  // Starts get a pass of their own, so the first Update of the frame runs after all of this
  // frame's Starts.
  for (size_t i = 0; i < count; ++i) {
    Component* component = frameComponents_[i];
    if (!component || component->started_ || !component->CanRunFrameCallbacks()) continue;
    if (component->destroyRequested_ || component->gameObject_->destroyRequested_) continue;
    // Set before the call, so a Start that throws is not tried again next frame.
    component->started_ = true;
    ExceptionReport::Guard([&] { return component->Describe("Start"); }, [&] { component->Start(); });
  }
  ForEachStarted(count, "Update", [](Component* c) { c->Update(); });
}

void Runtime::RunLateUpdate() {
  ForEachStarted(frameComponents_.size(), "LateUpdate", [](Component* c) { c->LateUpdate(); });
}

void Runtime::FinishFrame() {
  // Destruction already requested is finished before the load tears the scene down; the second
  // pass below takes what the load's own callbacks queued.
  ProcessDestroyQueue();
  if (!pendingScene_.empty()) {
    // The request is cleared before loading, so one made while the new scene builds survives for
    // the next frame's end.
    const std::string name = std::exchange(pendingScene_, {});
    LoadSceneNow(name);
    ProcessDestroyQueue();
  }
  CompactFrameComponents();
}

void Runtime::Register(Component* component) {
  component->runtime_ = this;
  component->frameSlot_ = static_cast<int32_t>(frameComponents_.size());
  frameComponents_.push_back(component);
}

void Runtime::Unregister(Component* component) {
  if (component->frameSlot_ < 0) return;
  // Erasing here would shift later components down and make a running pass skip one. The null
  // keeps indexes steady, and holes_ counts such slots.
  frameComponents_[static_cast<size_t>(component->frameSlot_)] = nullptr;
  component->frameSlot_ = -1;
  ++holes_;
}

void Runtime::CompactFrameComponents() {
  if (holes_ == 0) return;
  // Registration order is kept and each frameSlot_ is rewritten to match. For example [A, null, B,
  // null] becomes [A, B], B's slot goes from 2 to 1, and holes_ drops from 2 to 0.
  size_t kept = 0;
  for (Component* component : frameComponents_) {
    if (!component) continue;
    component->frameSlot_ = static_cast<int32_t>(kept);
    frameComponents_[kept++] = component;
  }
  frameComponents_.resize(kept);
  holes_ = 0;
}

// The queue holds Refs, so an object queued twice is freed once: the second entry reads null.
void Runtime::QueueDestroy(GameObject* object) { destroyQueue_.push_back({Ref<GameObject>(object), {}}); }
void Runtime::QueueDestroy(Component* component) { destroyQueue_.push_back({{}, Ref<Component>(component)}); }

void Runtime::ProcessDestroyQueue() {
  // OnDestroy may destroy more; those go in the same end of frame.
  while (!destroyQueue_.empty()) {
    // The batch is moved out because OnDestroy may push to destroyQueue_, which would invalidate
    // the loop's iterators.
    auto batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (const PendingDestroy& pending : batch) {
      if (GameObject* object = pending.object.get()) DestroyObjectNow(object);
      if (Component* component = pending.component.get()) DestroyComponentNow(component);
    }
  }
}

void Runtime::DestroyObjectNow(GameObject* object) {
  object->RunDestroyCallbacks();
  std::unique_ptr<GameObject> owned = object->DetachFromOwner();
  owned.reset();
}

void Runtime::DestroyComponentNow(Component* component) {
  GameObject* owner = component->gameObject_;
  // OnDisable is sent only to a component whose OnEnable is still outstanding; one without it goes
  // straight to the destroy callbacks.
  if (component->enableCalled_) {
    component->enableCalled_ = false;
    ExceptionReport::Guard([&] { return component->Describe("OnDisable"); }, [&] { component->OnDisable(); });
  }
  component->RunDestroyCallbacks();
  auto& components = owner->components_;
  // The position is looked up after the callbacks, since they may have changed the list. The
  // component leaves the vector before it is freed, so its destructor never runs in the middle of
  // an erase.
  for (size_t i = 0; i < components.size(); ++i) {
    if (components[i].get() != component) continue;
    std::unique_ptr<Component> owned = std::move(components[i]);
    components.erase(components.begin() + static_cast<std::ptrdiff_t>(i));
    owned.reset();
    return;
  }
}

void Runtime::DestroyAllIn(Scene& scene) {
  // GetRootGameObjects returns a copy, so callbacks may add or move roots during the loop. Nothing
  // is freed here; that happens when the Scene itself goes.
  for (GameObject* root : scene.GetRootGameObjects()) root->RunDestroyCallbacks();
}

void Runtime::Keep(GameObject* root) {
  if (root->scene_ == keptScene_.get()) return;
  if (buildingScene_) {
    // Moving it now would wake it before the rest of the scene exists.
    keepAfterBuild_.push_back(root);
    return;
  }
  std::unique_ptr<GameObject> owned = root->DetachFromOwner();
  if (!owned) {
    Log::Error("DontDestroyOnLoad: '" + root->name() + "' is part of a prefab being built");
    return;
  }
  keptScene_->AddRoot(std::move(owned));
  root->RefreshActiveState();
}

void Runtime::RequestSceneLoad(const std::string& name) {
  if (!SceneManager::FindBuilder(name)) {
    Log::Error("LoadScene: no scene named '" + name + "' is registered");
    return;
  }
  // Inside a frame, a scene build or an application event the objects being walked must stay:
  // the load waits for the end of the (next) frame.
  if (inFrame_ || buildingScene_ || dispatchDepth_ > 0) {
    // There is a single slot, so of several requests in one frame the last one wins.
    pendingScene_ = name;
    return;
  }
  CurrentScope scope(this);
  LoadSceneNow(name);
  ProcessDestroyQueue();
  CompactFrameComponents();
}

void Runtime::LoadSceneNow(const std::string& name) {
  const SceneManager::Builder* builder = SceneManager::FindBuilder(name);
  if (!builder) {
    Log::Error("LoadScene: no scene named '" + name + "' is registered");
    return;
  }
  const SceneManager::Builder build = *builder;  // the builder may register scenes
  // Objects made while the old scene is torn down stay dormant and go with it.
  activeScene_->loaded_ = false;
  DestroyAllIn(*activeScene_);
  activeScene_ = std::make_unique<Scene>(name);
  buildingScene_ = true;
  ExceptionReport::Guard([&] { return "building scene '" + name + "'"; }, [&] { build(*activeScene_); });
  buildingScene_ = false;
  activeScene_->loaded_ = true;
  // The roots are woken only after the whole scene is built and marked loaded, so an Awake can
  // find objects that the builder made later than its own.
  for (GameObject* root : activeScene_->GetRootGameObjects()) root->RefreshActiveState();
  // With buildingScene_ false again, Keep now moves the root instead of listing it once more.
  // Roots freed in the meantime read null and are skipped.
  for (const Ref<GameObject>& kept : std::exchange(keepAfterBuild_, {})) {
    if (GameObject* root = kept.get()) Keep(root);
  }
  ++sceneLoadCount_;
}

template <class Call>
void Runtime::SendToActiveComponents(const char* callback, Call call) {
  CurrentScope scope(this);
  // A depth rather than a flag, so a send made from inside a callback does not end the outer one's
  // hold on scene loads.
  ++dispatchDepth_;
  GameObject::ForEachActive([&](GameObject* object) {
    // Indexing allows a callback to add components to its own object. started_ is not checked, so
    // a component can get these events before its Start.
    for (size_t i = 0; i < object->components_.size(); ++i) {
      Component* c = object->components_[i].get();
      ExceptionReport::Guard([&] { return c->Describe(callback); }, [&] { call(c); });
    }
  });
  --dispatchDepth_;
}

void Runtime::SendApplicationPause(bool paused) {
  SendToActiveComponents("OnApplicationPause", [paused](Component* c) { c->OnApplicationPause(paused); });
}

void Runtime::SendApplicationFocus(bool hasFocus) {
  if (Application::isFocused() == hasFocus) return;
  Application::SetFocused(hasFocus);
  SendToActiveComponents("OnApplicationFocus", [hasFocus](Component* c) { c->OnApplicationFocus(hasFocus); });
}

void Runtime::SendApplicationQuit() {
  SendToActiveComponents("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
}

}  // namespace engine
