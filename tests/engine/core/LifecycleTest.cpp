/*
 * Pins down when the engine runs each callback of a component and when objects really come and go.
 * Counting components write into Counters owned by the fixture, and their onUpdate hook lets a
 * test create, destroy or load from the middle of a frame. The checks then compare what holds
 * inside that frame, right after it and one Step later. Awake belongs to creation or activation,
 * Start to the first frame the component runs in, and destruction to the end of a frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/routine/Wait.h"
#include "support/LogCapture.h"

namespace {

struct Counters {
  int awake = 0, start = 0, update = 0, destroy = 0, disable = 0;
};

// update is raised before onUpdate is called, so a hook that reads the counter sees 1 during the
// first frame.
class Counting : public engine::Behaviour {
 public:
  explicit Counting(Counters& counters) : counters_(counters) {}
  std::function<void()> onUpdate;

 protected:
  void Awake() override { ++counters_.awake; }
  void Start() override { ++counters_.start; }
  void Update() override {
    ++counters_.update;
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { ++counters_.disable; }
  void OnDestroy() override { ++counters_.destroy; }

 private:
  // A reference, so the numbers can still be read once the component is destroyed. The Counters
  // must outlive the component, because OnDisable and OnDestroy write to them on the way out.
  Counters& counters_;
};

// Counters outlive the runtime, whose end still runs OnDisable/OnDestroy.
class Lifecycle : public ::testing::Test {
 protected:
  LogCapture log;
  Counters counters, parent, spawned, keptCounters, sceneCounters, newCounters;
  engine::Runtime runtime;
};

TEST_F(Lifecycle, StartRunsBeforeTheFirstUpdateAndObjectsCreatedInUpdateStartNextFrame) {
  auto* spawner = engine::GameObject::Create("Spawner")->AddComponent<Counting>(parent);
  spawner->onUpdate = [&] {
    // Without this condition a new object would be spawned in every frame, and the counts of 1
    // after the second Step would no longer hold.
    if (parent.update == 1) engine::GameObject::Create("Spawned")->AddComponent<Counting>(spawned);
  };
  runtime.Step(1 / 60.0);
  EXPECT_EQ(parent.start, 1);
  EXPECT_EQ(parent.update, 1);
  EXPECT_EQ(spawned.awake, 1) << "Awake runs at AddComponent";
  EXPECT_EQ(spawned.start, 0);
  EXPECT_EQ(spawned.update, 0);
  runtime.Step(1 / 60.0);
  EXPECT_EQ(spawned.start, 1);
  EXPECT_EQ(spawned.update, 1);
  EXPECT_EQ(parent.start, 1);
}

TEST_F(Lifecycle, DisabledOrInactiveComponentsStartWhenTheyFirstRun) {
  auto* object = engine::GameObject::Create("Sleeper");
  // The object is switched off before the component is added. On an active object AddComponent
  // would run Awake at once and awake would not be 0 below.
  object->SetActive(false);
  auto* c = object->AddComponent<Counting>(counters);
  runtime.Step(0.1);
  EXPECT_EQ(counters.awake, 0) << "an inactive object's components wake on activation";
  object->SetActive(true);
  // Activation has just run Awake, but the component is disabled again before any Step, so Start
  // is still owed. Once it is enabled, one Step runs both Start and the first Update.
  c->SetEnabled(false);
  runtime.Step(0.1);
  EXPECT_EQ(counters.awake, 1);
  EXPECT_EQ(counters.start, 0);
  c->SetEnabled(true);
  runtime.Step(0.1);
  EXPECT_EQ(counters.start, 1);
  EXPECT_EQ(counters.update, 1);
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadNullAfterwards) {
  auto* victim = engine::GameObject::Create("Victim");
  auto* child = victim->AddChild("Child");
  auto* component = child->AddComponent<Counting>(counters);
  // The three Refs cover the destroyed object, a component on its child and the same component
  // seen as its base class. Destroying only the parent has to clear them all.
  engine::Ref<engine::GameObject> victimRef = victim;
  engine::Ref<Counting> componentRef = component;
  engine::Ref<engine::Component> baseRef = componentRef;

  auto* watcher = engine::GameObject::Create("Watcher")->AddComponent<Counting>(parent);
  // victim is a raw pointer, so this hook suits exactly one Step. A second one would pass Destroy
  // an object that is already gone.
  watcher->onUpdate = [&] { engine::Object::Destroy(victim); };
  runtime.Step(0.1);
  EXPECT_EQ(victimRef.get(), nullptr);
  EXPECT_TRUE(componentRef.IsDestroyed());
  EXPECT_FALSE(baseRef);
  EXPECT_EQ(counters.destroy, 1);
  EXPECT_EQ(engine::GameObject::Find("Victim"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Child"), nullptr);
}

TEST_F(Lifecycle, ObjectStaysUsableUntilTheEndOfTheFrameItWasDestroyedIn) {
  auto* victim = engine::GameObject::Create("Victim");
  victim->AddComponent<Counting>(counters);
  engine::Ref<engine::GameObject> ref = victim;
  bool foundAfterDestroy = false;
  auto* killer = engine::GameObject::Create("Killer")->AddComponent<Counting>(counters);
  killer->onUpdate = [&] {
    engine::Object::Destroy(victim);
    // This is evaluated in the same frame, straight after Destroy: both the Ref and the lookup by
    // name must still give the object. Only after Step returns does the Ref read null.
    foundAfterDestroy = ref.get() != nullptr && engine::GameObject::Find("Victim") == victim;
  };
  runtime.Step(0.1);
  EXPECT_TRUE(foundAfterDestroy);
  EXPECT_EQ(ref.get(), nullptr);
}

// The loop has no exit, so the routine runs until the engine ends it. The count rises only after a
// resume: starting the routine adds nothing, and each frame in which it is resumed adds one.
engine::Routine CountFrames(int& frames) {
  while (true) {
    co_await engine::Wait::NextFrame();
    ++frames;
  }
}

TEST_F(Lifecycle, RoutinesEndWithTheirObjectDestroyedOrDeactivated) {
  int destroyedFrames = 0, deactivatedFrames = 0;
  auto* doomed = engine::GameObject::Create("Doomed")->AddComponent<Counting>(counters);
  auto* sleepy = engine::GameObject::Create("Sleepy")->AddComponent<Counting>(counters);
  const auto doomedHandle = doomed->StartRoutine(CountFrames(destroyedFrames));
  const auto sleepyHandle = sleepy->StartRoutine(CountFrames(deactivatedFrames));
  runtime.Step(0.1);
  EXPECT_EQ(destroyedFrames, 1);
  EXPECT_EQ(deactivatedFrames, 1);

  // This call comes between frames, so the object lives through the next Step and its routine is
  // resumed once more, which makes destroyedFrames 2. The other routine ends right at
  // SetActive(false) and stays at 1.
  engine::Object::Destroy(doomed->gameObject());
  sleepy->gameObject()->SetActive(false);
  EXPECT_FALSE(sleepyHandle.IsRunning()) << "deactivation ends routines at once";
  EXPECT_TRUE(doomedHandle.IsRunning()) << "destruction waits for the end of the frame";
  runtime.Step(0.1);
  EXPECT_FALSE(doomedHandle.IsRunning());
  runtime.Step(0.1);
  EXPECT_EQ(destroyedFrames, 2) << "it ran once more in the frame it was destroyed in";
  EXPECT_EQ(deactivatedFrames, 1);
  sleepy->gameObject()->SetActive(true);
  runtime.Step(0.1);
  EXPECT_EQ(deactivatedFrames, 1) << "reactivating does not bring a routine back";
  EXPECT_EQ(runtime.routines().runningCount(), 0u);
}

TEST_F(Lifecycle, KeptObjectsSurviveASceneLoadWhileTheOthersAreDestroyed) {
  engine::SceneManager::RegisterScene("LifecycleFirst", [&](engine::Scene&) {
    engine::GameObject::Create("Local")->AddComponent<Counting>(sceneCounters);
    auto* manager = engine::GameObject::Create("Manager");
    manager->AddComponent<Counting>(keptCounters);
    // The manager leaves the scene while that scene is still being built, so the later load finds
    // it in the kept scene and passes it over.
    engine::Object::DontDestroyOnLoad(manager);
  });
  engine::SceneManager::RegisterScene("LifecycleSecond", [&](engine::Scene&) {
    engine::GameObject::Create("Fresh")->AddComponent<Counting>(newCounters);
  });
  // Outside a frame the load is done before the call returns, so the scene's name and the Awake
  // count can be checked without a Step.
  engine::SceneManager::LoadScene("LifecycleFirst");
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "LifecycleFirst");
  EXPECT_EQ(keptCounters.awake, 1);
  // Refs rather than raw pointers, so that asking about an object after it was destroyed gives
  // false instead of reading freed memory.
  engine::Ref<engine::GameObject> manager = engine::GameObject::Find("Manager");
  engine::Ref<engine::GameObject> local = engine::GameObject::Find("Local");
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->scene(), &runtime.keptScene());

  int loadedDuringFrame = -1;
  // The component that asks for the load sits on an object the load destroys. Waiting for the end
  // of the frame keeps it alive while its own Update is still running.
  auto* loader = engine::GameObject::Find("Local")->GetComponent<Counting>();
  loader->onUpdate = [&] {
    engine::SceneManager::LoadScene("LifecycleSecond");
    loadedDuringFrame = engine::SceneManager::sceneLoadCount();
  };
  // Taken after the first load, so only a load carried out during the Step could make the two
  // numbers differ.
  const int loadsBefore = engine::SceneManager::sceneLoadCount();
  runtime.Step(0.1);
  EXPECT_EQ(loadedDuringFrame, loadsBefore) << "the load waits for the end of the frame";
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "LifecycleSecond");
  EXPECT_TRUE(manager);
  EXPECT_FALSE(local);
  EXPECT_EQ(sceneCounters.disable, 1);
  EXPECT_EQ(sceneCounters.destroy, 1);
  EXPECT_EQ(keptCounters.destroy, 0);
  EXPECT_EQ(newCounters.awake, 1);
  // The new scene is built at the end of the frame, after that frame's updates. Its objects are
  // awake by now, but Start comes with the next Step.
  EXPECT_EQ(newCounters.start, 0);
  runtime.Step(0.1);
  EXPECT_EQ(newCounters.start, 1);
  // One update for each of the two Steps: the kept component missed no frame because of the load.
  EXPECT_EQ(keptCounters.update, 2);
}

TEST_F(Lifecycle, UnknownSceneIsAnErrorAndChangesNothing) {
  engine::GameObject::Create("Stays");
  // The load fails with a log entry that names the scene, not with an exception. The existing
  // object must still be there, so nothing is torn down before the name is looked up.
  engine::SceneManager::LoadScene("NoSuchScene");
  EXPECT_TRUE(log.Contains("NoSuchScene"));
  EXPECT_NE(engine::GameObject::Find("Stays"), nullptr);
}

class ThrowsOnUpdate : public engine::Behaviour {
 public:
  int updates = 0;

 protected:
  void Update() override {
    // Counted before the throw, so the test can see that the component is called again in the next
    // frame.
    ++updates;
    throw std::runtime_error("update exploded");
  }
};

TEST_F(Lifecycle, AnExceptionInUpdateIsLoggedOnceAndTheGameGoesOn) {
  auto* thrower = engine::GameObject::Create("Thrower")->AddComponent<ThrowsOnUpdate>();
  engine::GameObject::Create("Other")->AddComponent<Counting>(counters);
  runtime.Step(0.1);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Exception), 1);
  EXPECT_EQ(log.Count("update exploded"), 1);
  // The log entry has to name both the callback and the object, so that the failing component can
  // be found from the log alone.
  EXPECT_TRUE(log.Contains("Update of"));
  EXPECT_TRUE(log.Contains("'Thrower'"));
  EXPECT_EQ(counters.update, 1) << "the next component still updated";
  runtime.Step(0.1);
  // Throwing does not disable the component: it is updated again, and it throws again, in the
  // second frame.
  EXPECT_EQ(thrower->updates, 2);
  EXPECT_EQ(counters.update, 2);
}

TEST_F(Lifecycle, PrefabTreeWakesOnlyWhenBuiltAndPlaced) {
  class SeesChild : public engine::Behaviour {
   public:
    bool sawChild = false;
    glm::vec3 positionAtAwake{0};

   protected:
    void Awake() override {
      sawChild = transform()->Find("Child") != nullptr;
      positionAtAwake = transform()->position();
    }
  };
  engine::Prefab prefab("Thing", [](engine::GameObject& root) {
    // The component is added before the child exists. sawChild can be true only if Awake waits
    // until the builder has finished the whole tree.
    root.AddComponent<SeesChild>();
    root.AddChild("Child")->transform()->SetLocalPosition({0, 1, 0});
  });
  auto* parent = engine::GameObject::Create("Parent");
  parent->transform()->SetPosition({10, 0, 0});
  // The position is in world space although a parent is given. The parent stands at x = 10 and the
  // object still wakes at x = 1; a local position would have put it at 11. The child's local y of
  // 1 adds to the root's 2, hence the 3 checked below.
  auto* thing = engine::Object::Instantiate(prefab, {1, 2, 3}, glm::quat(1, 0, 0, 0), parent->transform());
  ASSERT_NE(thing, nullptr);
  auto* sees = thing->GetComponent<SeesChild>();
  EXPECT_TRUE(sees->sawChild);
  EXPECT_FLOAT_EQ(sees->positionAtAwake.x, 1.0f);
  EXPECT_EQ(thing->name(), "Thing");
  EXPECT_EQ(thing->parent(), parent);
  EXPECT_NEAR(thing->transform()->Find("Child")->position().y, 3.0f, 1e-5);
}

TEST_F(Lifecycle, PrefabWhoseBuilderThrowsIsLoggedAndNotCreated) {
  engine::Prefab broken("Broken", [](engine::GameObject& root) {
    root.AddChild("Half");
    throw std::runtime_error("bad template");
  });
  // An exception in the builder becomes a null result and one log entry. Neither the root nor the
  // child already added may be left to find by name.
  EXPECT_EQ(engine::Object::Instantiate(broken), nullptr);
  EXPECT_EQ(log.Count("bad template"), 1);
  EXPECT_EQ(engine::GameObject::Find("Broken"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Half"), nullptr);
}

TEST_F(Lifecycle, ADetachedPrefabTreeBelongsToNoSceneAndNeverWakes) {
  engine::Prefab prefab("Model", [this](engine::GameObject& root) {
    root.AddComponent<Counting>(counters);
    root.AddChild("Hat")->transform()->SetLocalPosition({0, 2, 0});
  });
  // The caller owns this tree through the unique_ptr. It is in no scene, so a Step does not wake
  // it and Find does not see it, yet its transforms still work out positions.
  std::unique_ptr<engine::GameObject> model = engine::GameObject::BuildDetached(prefab);
  ASSERT_NE(model, nullptr);
  runtime.Step(1 / 60.0);
  EXPECT_EQ(counters.awake + counters.start + counters.update, 0);
  EXPECT_EQ(model->scene(), nullptr);
  EXPECT_FALSE(model->activeInHierarchy());
  EXPECT_NEAR(model->transform()->Find("Hat")->position().y, 2.0f, 1e-5);
  EXPECT_EQ(engine::GameObject::Find("Model"), nullptr);
  // Awake, Start and OnDestroy go together: this component was never woken, so freeing it calls no
  // OnDestroy.
  model.reset();
  EXPECT_EQ(counters.destroy, 0) << "what never woke is not told it ends";

  engine::Prefab broken("Broken", [](engine::GameObject&) { throw std::runtime_error("bad model"); });
  // Null is the answer both for a builder that throws, which is logged as well, and for a Prefab
  // with no contents, so callers have to check the pointer.
  EXPECT_EQ(engine::GameObject::BuildDetached(broken), nullptr);
  EXPECT_EQ(log.Count("bad model"), 1);
  EXPECT_EQ(engine::GameObject::BuildDetached(engine::Prefab()), nullptr);
}

}  // namespace
