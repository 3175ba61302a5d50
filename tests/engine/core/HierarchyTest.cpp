/*
 * Checks how activity, destruction, scene loads and posted work behave on trees of game objects.
 * Each test builds its objects under the fixture's Runtime, moves it on with Step, and reads the
 * outcome from counters in small Behaviours, from lookups or from the captured log. Changes of
 * activity are visible at once, while destruction, and a load asked for during an application
 * event, are visible only after a Step, so where a check stands relative to Step is part of what
 * it tests.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "support/LogCapture.h"

namespace {

// The callbacks only record, so a test can tell a missing call from a repeated one. pauses keeps
// the order of the flags too.
class Marker : public engine::Behaviour {
 public:
  int enables = 0, disables = 0, starts = 0;
  std::vector<bool> pauses;

  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }

 protected:
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
  void Start() override { ++starts; }
};

class OtherMarker : public engine::Behaviour {};

// Members are destroyed in reverse order, so the runtime ends while the log capture is still
// alive.
class Hierarchy : public ::testing::Test {
 protected:
  LogCapture log;
  engine::Runtime runtime;
};

TEST_F(Hierarchy, ComponentLookupsRespectActivityUnlessAskedNotTo) {
  auto* root = engine::GameObject::Create("Root");
  auto* hidden = root->AddChild("Hidden");
  auto* deep = hidden->AddChild("Deep");
  auto* visible = root->AddChild("Visible");
  auto* deepMarker = deep->AddComponent<Marker>();
  auto* visibleMarker = visible->AddComponent<Marker>();
  // Deep is not switched off itself, only through its parent. From here on the lookups without an
  // argument see one Marker, and those passing true see both.
  hidden->SetActive(false);

  EXPECT_EQ(root->GetComponentInChildren<Marker>(), visibleMarker);
  // Deep lies one level below Visible and is still found first, so the search goes down Hidden's
  // whole branch before it turns to the next child.
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), deepMarker);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
  EXPECT_EQ(deep->GetComponentInChildren<Marker>(), nullptr) << "an inactive ancestor hides it";
  // The upward search begins at the component's own object, so the result is Deep's transform and
  // not Hidden's.
  EXPECT_EQ(deepMarker->GetComponentInParent<engine::Transform>(), deep->transform());
  EXPECT_EQ(root->GetComponentInChildren<OtherMarker>(true), nullptr);
  EXPECT_EQ(engine::Object::FindObjectOfType<Marker>(), visibleMarker) << "only active objects";
  EXPECT_EQ(root->GetComponent<engine::Transform>(), root->transform());
}

TEST_F(Hierarchy, ActivityPropagatesDownWithEnableAndDisableCallbacks) {
  auto* root = engine::GameObject::Create("Root");
  auto* child = root->AddChild("Child");
  auto* marker = child->AddComponent<Marker>();
  EXPECT_EQ(marker->enables, 1);
  root->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(marker->disables, 1);
  // Root is already off, so this changes only the child's own flag. It is what keeps enables at 1
  // when Root comes back on; the child's own SetActive(true) then brings it to 2.
  child->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(marker->enables, 1) << "still inactive itself";
  child->SetActive(true);
  EXPECT_EQ(marker->enables, 2);
  // Disabling the component alone runs OnDisable just as deactivating an object does, so disables
  // goes from 1 to 2 while the object stays active.
  marker->SetEnabled(false);
  EXPECT_EQ(marker->disables, 2);
  EXPECT_FALSE(marker->isActiveAndEnabled());
}

// A manager that keeps the first copy of itself across scenes and removes later ones.
class Manager : public engine::Behaviour {
 public:
  static inline int starts = 0;

 protected:
  void Awake() override {
    // This needs the component to be findable during its own Awake: a null result would differ
    // from this and make even the first Manager destroy itself. On the second load the kept
    // Manager is the one found, so the new copy takes the branch below.
    auto* first = engine::Object::FindObjectOfType<Manager>();
    if (first != this) {
      engine::Object::Destroy(gameObject());
      // Without this return the duplicate would also be marked as kept.
      return;
    }
    engine::Object::DontDestroyOnLoad(gameObject());
  }
  void Start() override { ++starts; }
};

TEST_F(Hierarchy, ASecondKeptManagerRemovesItselfBeforeItStarts) {
  // The counter is static and outlives a runtime, so an earlier run in the same process could
  // leave it above zero.
  Manager::starts = 0;
  engine::SceneManager::RegisterScene(
      "HierarchyWithManager", [](engine::Scene&) { engine::GameObject::Create("Manager")->AddComponent<Manager>(); });
  engine::SceneManager::LoadScene("HierarchyWithManager");
  runtime.Step(0.1);
  // The second load creates another Manager, whose Awake destroys its object. Start would come
  // only in a later Step, which that object does not live to see, so starts stays at 1.
  engine::SceneManager::LoadScene("HierarchyWithManager");
  runtime.Step(0.1);
  EXPECT_EQ(Manager::starts, 1);
  EXPECT_EQ(runtime.keptScene().rootCount(), 1u);
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Untagged").size(), 1u);
}

TEST_F(Hierarchy, ApplicationPauseReachesComponentsOfActiveObjects) {
  auto* awake = engine::GameObject::Create("Awake")->AddComponent<Marker>();
  auto* asleep = engine::GameObject::Create("Asleep")->AddComponent<Marker>();
  asleep->gameObject()->SetActive(false);
  runtime.SendApplicationPause(true);
  runtime.SendApplicationPause(false);
  EXPECT_EQ(awake->pauses, (std::vector<bool>{true, false}));
  EXPECT_TRUE(asleep->pauses.empty());
}

TEST_F(Hierarchy, ASceneLoadAskedForDuringAnApplicationEventWaitsForTheFrameEnd) {
  engine::SceneManager::RegisterScene("HierarchyEmpty", [](engine::Scene&) {});
  class LoadsOnPause : public engine::Behaviour {
   public:
    void OnApplicationPause(bool) override { engine::SceneManager::LoadScene("HierarchyEmpty"); }
  };
  engine::GameObject::Create("A")->AddComponent<LoadsOnPause>();
  // Both objects ask for the same load. If A's request ran at once, B would be destroyed while the
  // event was still being delivered; finding B after the call shows that it was not.
  engine::GameObject::Create("B")->AddComponent<LoadsOnPause>();
  runtime.SendApplicationPause(true);
  EXPECT_NE(engine::GameObject::Find("B"), nullptr);
  runtime.Step(0.1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "HierarchyEmpty");
  EXPECT_EQ(engine::GameObject::Find("B"), nullptr);
}

TEST_F(Hierarchy, WorkPostedToTheMainThreadRunsAtTheStartOfTheNextStep) {
  std::vector<std::string> order;
  auto* marker = engine::GameObject::Create("M")->AddComponent<Marker>();
  (void)marker;
  // The throwing job is posted first, so the test also shows that an exception is logged once and
  // does not hold up the job behind it.
  engine::MainThread::Post([] { throw std::runtime_error("posted work exploded"); });
  engine::MainThread::Post([&] { order.push_back("posted"); });
  runtime.AddFrameHook(engine::FramePhase::BeginFrame, [&] { order.push_back("frame"); });
  runtime.Step(0.1);
  EXPECT_EQ(order, (std::vector<std::string>{"posted", "frame"}));
  EXPECT_EQ(log.Count("posted work exploded"), 1);
}

TEST_F(Hierarchy, DestroyingAComponentLeavesItsObject) {
  auto* object = engine::GameObject::Create("Holder");
  auto* marker = object->AddComponent<Marker>();
  engine::Object::Destroy(marker);
  // The transform is refused with a log message. That is why one component is left after the Step:
  // the Marker is gone and the transform remains.
  engine::Object::Destroy(object->transform());
  runtime.Step(0.1);
  EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(object->componentCount(), 1u);
  EXPECT_TRUE(log.Contains("Transform cannot be destroyed"));
}

TEST_F(Hierarchy, DelayedDestroyWaitsForItsGameTime) {
  engine::Ref<engine::GameObject> effect = engine::GameObject::Create("Effect");
  // The delay is compared with summed game time: two steps give 0.2 s, which is short of 0.25, and
  // the third gives 0.3, so the object goes in that step.
  engine::Object::Destroy(effect.get(), 0.25);
  runtime.Step(0.1);
  runtime.Step(0.1);
  EXPECT_TRUE(effect);
  runtime.Step(0.1);
  EXPECT_FALSE(effect);
}

}  // namespace
