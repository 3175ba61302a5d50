// A runner moved through the course's templates by the physics, as the race moves it: what it
// meets, where it is stopped, and where the deadly objects can reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "content/race/FieldHazards.h"
#include "content/race/FieldTemplates.h"
#include "content/race/GimmickTemplates.h"
#include "content/race/RaceContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"
#include "tests/content/race/MasterNames.h"

namespace {

constexpr double kStep = 0.02;
// The fastest a runner goes on foot.
constexpr float kRunSpeed = 7.0f;

// Writes down the names of the objects whose triggers its runner enters.
class EnterLog : public engine::Component {
 public:
  explicit EnterLog(std::vector<std::string>& names) : names_(names) {}
  void OnTriggerEnter(engine::Collider& other) override { names_.push_back(other.gameObject()->name()); }

 private:
  std::vector<std::string>& names_;
};

// Runs straight down the course on every fixed step.
class StraightRunner : public engine::Component {
 public:
  void FixedUpdate() override {
    GetComponent<engine::CharacterController>()->Move({0.0f, 0.0f, kRunSpeed * static_cast<float>(kStep)});
  }
};

class CoursePassageTest : public ::testing::Test {
 protected:
  CoursePassageTest() { RaceContent::Register(); }

  engine::GameObject* Place(const char* folder, const std::string& name) {
    auto prefab = ZorvResource::LoadGameObject(std::string(folder) + "/" + name, ZorvResource::LoadType::BuildIn);
    return prefab ? engine::Object::Instantiate(*prefab) : nullptr;
  }
  engine::GameObject* Runner(glm::vec3 feet) {
    engine::GameObject* runner = engine::GameObject::Create("Runner");
    runner->transform()->SetPosition(feet);
    runner->AddComponent<engine::CharacterController>();
    runner->AddComponent<EnterLog>(entered);
    runner->AddComponent<StraightRunner>();
    return runner;
  }
  void Run(float seconds) {
    for (double t = 0; t < seconds; t += kStep) runtime.Step(kStep);
  }
  // Gone by the end of the frame that is stepped for it.
  void Remove(engine::GameObject* object) {
    engine::Object::Destroy(object);
    runtime.Step(kStep);
  }
  bool Entered(const std::string& name) const {
    return std::find(entered.begin(), entered.end(), name) != entered.end();
  }

  std::vector<std::string> entered;
  engine::Runtime runtime;
};

// A runner without items walks into every gimmick from the field before it: it meets the start,
// then the gimmick's trigger, and either runs on past the end or is held by what only items
// get it through.
TEST_F(CoursePassageTest, ARunnerMeetsEachGimmicksStartAndTriggerAndIsHeldOnlyWhereItemsAreNeeded) {
  struct Case {
    const char* gimmick;
    const char* trigger;
    bool passes;  // without the gimmick's own state moving it, is there a way through?
  };
  const std::vector<Case> cases{
      {"Swim01", "Float", true},           {"Swim02", "Float", true},          {"Tricycle01", "Tricycle", true},
      {"Tricycle02", "Tricycle", true},    {"Vegetable01", "Vegetable", true}, {"PushWall01", "PushWall", false},
      {"BreakWall01", "BreakWall", false}, {"Weight01", "LiftSpot", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gimmick);
    entered.clear();
    engine::GameObject* gimmick = Place(ResourcesData::GimmickPath, c.gimmick);
    ASSERT_NE(gimmick, nullptr);
    engine::GameObject* runner = Runner({0.0f, 0.02f, -2.0f});
    Run(5.0f);
    const float length = GimmickTemplates::Kinds()[static_cast<size_t>(&c - cases.data())].length;
    EXPECT_TRUE(Entered("Start"));
    EXPECT_TRUE(Entered(c.trigger));
    EXPECT_EQ(Entered("End"), c.passes);
    const float z = runner->transform()->position().z;
    if (c.passes) {
      EXPECT_GT(z, length);
    } else {
      EXPECT_LT(z, length / 2) << "held before the gimmick's middle";
    }
    // The start is met before the gimmick's own trigger.
    EXPECT_LT(std::find(entered.begin(), entered.end(), "Start"), std::find(entered.begin(), entered.end(), c.trigger));
    Remove(runner);
    Remove(gimmick);
  }
}

// The wall's trigger takes a pusher on before it touches the wall, with room to spare for one
// step at full speed, so the wall can move ahead of it.
TEST_F(CoursePassageTest, APusherIsTakenOnBeforeItTouchesTheWall) {
  ASSERT_NE(Place(ResourcesData::GimmickPath, "PushWall01"), nullptr);
  engine::GameObject* runner = Runner({0.0f, 0.02f, -1.0f});
  float zAtEnter = 0.0f;
  for (int step = 0; step < 200 && zAtEnter == 0.0f; ++step) {
    runtime.Step(kStep);
    if (Entered("PushWall")) zAtEnter = runner->transform()->position().z;
  }
  ASSERT_NE(zAtEnter, 0.0f);
  Run(2.0f);
  const float held = runner->transform()->position().z;
  EXPECT_GT(held - zAtEnter, 2 * kRunSpeed * static_cast<float>(kStep));
}

// Fields can be run from one end to the other down the middle.
TEST_F(CoursePassageTest, EveryFieldCanBeRunDownTheMiddle) {
  for (const FieldTemplates::Layout& layout : FieldTemplates::Layouts()) {
    SCOPED_TRACE(layout.name);
    engine::GameObject* field = Place(ResourcesData::FieldPath, layout.name);
    engine::GameObject* runner = Runner({0.0f, 0.02f, 0.5f});
    Run(layout.length / kRunSpeed + 0.5f);
    EXPECT_GT(runner->transform()->position().z, layout.length);
    Remove(runner);
    Remove(field);
  }
}

// Rivals run straight for their items and their gimmicks' starts, which all lie within this
// distance of the middle; nothing deadly ever reaches into it, however the hazards move. A runner
// hugging an edge of a deadly field meets a deadly object.
TEST_F(CoursePassageTest, DeadlyObjectsKeepToTheEdgesWhereOnlyAStrayRunnerMeetsThem) {
  constexpr float kRivalReach = 6.0f + 0.5f;  // the outermost item, plus a runner's radius
  for (const FieldTemplates::Layout& layout : FieldTemplates::Layouts()) {
    SCOPED_TRACE(layout.name);
    engine::GameObject* field = Place(ResourcesData::FieldPath, layout.name);
    const auto deadly = [&] {
      std::vector<engine::Collider*> found;
      for (auto* collider : field->GetComponentsInChildren<engine::Collider>()) {
        if (collider->gameObject()->CompareTag("Death")) found.push_back(collider);
      }
      return found;
    };
    const bool isDeadlyField = !deadly().empty();
    EXPECT_EQ(isDeadlyField, layout.name == "Field04" || layout.name == "Field06");
    if (!isDeadlyField) {
      Remove(field);
      continue;
    }
    float outermostItem = 0.0f;
    for (auto* collider : field->GetComponentsInChildren<engine::Collider>()) {
      if (collider->gameObject()->CompareTag("Item")) {
        outermostItem = std::max(outermostItem, std::abs(collider->transform()->position().x));
      }
    }
    EXPECT_LE(outermostItem + 0.5f, kRivalReach);
    // Over more than a full swing and roll.
    float closest = FieldTemplates::kHalfWidth;
    for (int step = 0; step < 200; ++step) {
      runtime.Step(kStep);
      for (engine::Collider* collider : deadly()) {
        const auto bounds = collider->bounds();
        EXPECT_TRUE(collider->isTrigger);
        closest = std::min(closest, std::min(std::abs(bounds.min().x), std::abs(bounds.max().x)));
      }
    }
    EXPECT_GT(closest, kRivalReach);
    for (const float side : {-1.0f, 1.0f}) {
      entered.clear();
      engine::GameObject* stray = Runner({side * 8.8f, 0.02f, 0.5f});
      Run(layout.length / kRunSpeed);
      EXPECT_TRUE(Entered("Pit")) << "side " << side;
      Remove(stray);
    }
    Remove(field);
  }
}

// The shipped courses put deadly fields in every stage from the snow area on, and in none before.
TEST_F(CoursePassageTest, StagesFromTenOnCarryADeadlyField) {
  for (const auto& row : MasterNames::Rows("stage")) {
    const int stage = row.at("id").get<int>();
    const std::set<int> fields = MasterNames::FieldsOfStage(stage);
    const bool deadly = fields.count(4) > 0 || fields.count(6) > 0;
    EXPECT_EQ(deadly, stage >= 10) << "stage " << stage;
  }
}

}  // namespace
