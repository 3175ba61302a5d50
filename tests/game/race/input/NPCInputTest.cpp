#include "game/race/input/NPCInput.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/physics/Physics.h"
#include "tests/game/race/RaceTestItems.h"
#include "tests/game/race/RaceTestWorld.h"
#include "tests/game/race/gimmicks/GimmickTestCourse.h"

namespace {

constexpr float kEps = 1e-4f;

class NPCInputTest : public ::testing::Test {
 protected:
  NPCInputTest() { world.SetParam("max_stock_item_count", 50); }

  // A rival standing at the origin with a fixed item target of 3, deciding every 0.5 s.
  NPCInput* AddRival(int32_t items, glm::vec3 at = {0, 0, 0}) {
    rival = world.AddCharacter(2, at, items);
    rival.walker->walking = false;
    NPCEntity record;
    record.MinItemCount = record.MaxItemCount = 3;
    record.MoveTimeSpan = 0.5f;
    auto* input = rival.object->AddComponent<NPCInput>();
    input->Init(*rival.model, record);
    return input;
  }

  static engine::GameObject* Marker(glm::vec3 at) {
    engine::GameObject* marker = engine::GameObject::Create("Start");
    marker->transform()->SetPosition(at);
    return marker;
  }

  static void ExpectVec(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
    EXPECT_NEAR(actual.z, expected.z, kEps);
  }

  RaceTestWorld world;
  TestCharacter rival;
};

TEST_F(NPCInputTest, BelowItsTargetTheRivalHeadsForTheNearestOwnAvailableItemOfItsField) {
  NPCInput* input = AddRival(0);
  RaceTestItems::Place({0, 0, 1}, 3, 1);                           // another rival's
  RaceTestItems::Place({1, 0, 1}, 2, 1, 10, /*available=*/false);  // waiting to respawn
  RaceTestItems::Place({0, 0, 2}, 2, 2);                           // the next field's
  RaceTestItems::Place({0, 0, 9}, 2, 1);
  RaceTestItems::Place({3, 0, 4}, 2, 1);
  RaceTestItems::Place({0, 0, 60}, 2, 1);  // out of reach
  world.Step();

  ExpectVec(input->GetCollectDirection(), {3, 0, 4});
  EXPECT_EQ(rival.model->Direction(), glm::vec2(0, 0)) << "no decision before the first tick";
  world.StepSeconds(0.5);
  EXPECT_NEAR(rival.model->Direction().x, 0.6f, kEps);
  EXPECT_NEAR(rival.model->Direction().y, 0.8f, kEps);
}

TEST_F(NPCInputTest, WithNoOwnItemInReachTheRivalStandsStill) {
  NPCInput* input = AddRival(0);
  input->SetTargets({Marker({0, 0, 20})});
  rival.model->SetDirection({0, 1});
  RaceTestItems::Place({0, 0, 51}, 2, 1);
  world.StepSeconds(0.5);
  ExpectVec(input->GetCollectDirection(), {0, 0, 0});
  EXPECT_EQ(rival.model->Direction(), glm::vec2(0, 0));
}

TEST_F(NPCInputTest, AtItsTargetTheRivalHeadsForTheStartOfItsCurrentFieldsGimmickEvenWithItemsCloser) {
  NPCInput* input = AddRival(3);
  input->SetTargets({Marker({-2, 0, 20}), Marker({2, 0, 40})});
  RaceTestItems::Place({0, 0, 1}, 2, 1);
  world.Step();
  ExpectVec(input->GetCollectDirection(), {-2, 0, 20});
  rival.model->SetFieldNum(2);
  ExpectVec(input->GetCollectDirection(), {2, 0, 40});
}

TEST_F(NPCInputTest, TwoItemsAtTheSameDistanceGoToTheOneTheOverlapListsFirst) {
  NPCInput* input = AddRival(0);
  RaceTestItems::Place({2, 0, 0}, 2, 1);
  RaceTestItems::Place({-2, 0, 0}, 2, 1);
  RaceTestItems::Place({0, 0, 2}, 2, 1);
  world.Step();
  std::vector<glm::vec3> listed;
  for (engine::Collider* collider : engine::Physics::OverlapSphere(rival.object->transform()->position(), 50)) {
    if (collider->gameObject()->GetComponent<Item>()) listed.push_back(collider->transform()->position());
  }
  ASSERT_EQ(listed.size(), 3u);
  ExpectVec(input->GetCollectDirection(), listed.front());
}

TEST_F(NPCInputTest, SteeringChangesNothingOutsideFreeRunning) {
  AddRival(0);
  RaceTestItems::Place({3, 0, 4}, 2, 1);
  rival.model->SetState(GimmickType::Run);
  rival.model->SetDirection({0, 1});
  world.StepSeconds(1.0);
  EXPECT_EQ(rival.model->Direction(), glm::vec2(0, 1));
}

// The goal lies behind the last gimmick: a rival that has passed it has no start left to look
// for, and walks on down the course instead of failing on a missing target.
TEST_F(NPCInputTest, ARivalPastItsLastGimmickWalksOnTowardTheGoal) {
  NPCInput* input = AddRival(5);
  input->SetTargets({Marker({0, 0, 20})});
  rival.model->SetFieldNum(2);
  rival.model->SetDirection({1, 0});
  ExpectVec(input->GetCollectDirection(), {0, 0, 1});
  world.StepSeconds(0.5);
  EXPECT_EQ(rival.model->Direction(), glm::vec2(0, 1));
  EXPECT_FALSE(world.log.Contains("out of range"));
}

// Behind the last gimmick a rival short of its target with no item of its own left in reach used
// to stand just short of the line for good, and a user waiting behind could never lose the race.
TEST_F(NPCInputTest, ARivalPastItsLastGimmickWithNoItemLeftWalksOnToTheGoalAndBeforeItStandsStill) {
  NPCInput* input = AddRival(1);
  input->SetTargets({Marker({0, 0, 20})});
  ExpectVec(input->GetCollectDirection(), {0, 0, 0});
  rival.model->SetFieldNum(2);
  ExpectVec(input->GetCollectDirection(), {0, 0, 1});
  RaceTestItems::Place({3, 0, 4}, 2, 2);
  world.Step();
  ExpectVec(input->GetCollectDirection(), {3, 0, 4});
}

TEST_F(NPCInputTest, TheItemTargetIsDrawnFromTheRecordsRangeBothEndsIncluded) {
  rival = world.AddCharacter(2, {0, 0, 0}, 0);
  NPCEntity record;
  record.MinItemCount = 3;
  record.MaxItemCount = 5;
  record.MoveTimeSpan = 1;
  std::multiset<int32_t> drawn;
  for (int i = 0; i < 300; ++i) {
    auto* input = rival.object->AddComponent<NPCInput>();
    input->Init(*rival.model, record);
    drawn.insert(input->MaxItemCount);
    EXPECT_EQ(input->DefaultMaxCount(), input->MaxItemCount);
    engine::Object::Destroy(input);
  }
  world.Step();
  EXPECT_EQ(drawn.count(3) + drawn.count(4) + drawn.count(5), 300u);
  for (int32_t target : {3, 4, 5}) EXPECT_GT(drawn.count(target), 60u) << target;
}

// The weight trigger tunes the target: a failed lift asks for the weight's count, a later
// successful one gives the rival its own target back.
TEST_F(NPCInputTest, AFailedLiftRaisesTheTargetAndALaterLiftRestoresIt) {
  world.SetParam("weight_item_count", 5);
  world.SetParam("weight_check_time", 0.5f);
  Gimmick* weight = GimmickTestCourse::Weight({0, 0, 10});
  weight->Init(2, 1, GimmickTestCourse::Noon());
  NPCInput* input = AddRival(4, {0, 0, 5});
  input->SetTargets({weight->Start.get()});
  rival.walker->walking = true;
  ASSERT_TRUE(world.StepUntil([&] { return rival.model->CurrentState.Value() == GimmickType::Weight; }));
  ASSERT_TRUE(world.StepUntil([&] { return rival.model->CurrentState.Value() == GimmickType::Collect; }));
  rival.walker->walking = false;
  EXPECT_EQ(input->MaxItemCount, 5);
  RaceTestItems::Place({3, 0, 12}, 2, 1);
  world.Step();
  EXPECT_GT(glm::dot(input->GetCollectDirection(), glm::vec3(1, 0, 0)), 0.0f)
      << "with 4 of 5 items it goes collecting, although its own target is 3";

  // Out of the lifting spot, and back in with enough items.
  rival.model->SetItemCount(5);
  rival.object->transform()->SetPosition({0, 0, 5});
  world.Step(2);
  rival.walker->walking = true;
  ASSERT_TRUE(world.StepUntil([&] { return rival.model->CurrentState.Value() == GimmickType::Weight; }));
  ASSERT_TRUE(world.StepUntil([&] { return rival.model->CurrentState.Value() == GimmickType::Run; }));
  EXPECT_EQ(input->MaxItemCount, 3);
  EXPECT_EQ(rival.model->ItemCount(), 5) << "lifting spends nothing";
}

}  // namespace
