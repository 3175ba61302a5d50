/*
 * Walks characters into each other, into keys, deadly boxes and scattered items, and checks the
 * outcome on their models, the course's event list and the recorded vibrations. In a collision the
 * larger item count wins: the loser falls, its count drops to zero and what it held is scattered
 * from its own drop item pool. The drop item tests build on that: KnockDown produces the fall,
 * further steps let the item land, and the user is then placed in front of it and walked over it.
 * Items are set before movement starts, since the counts at contact decide who falls.
 */
#include "game/race/character/CharacterCollider.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/platform/Random.h"
#include "tests/game/race/RaceTestCourse.h"

namespace {

// Two characters in neighbouring lanes are walked into each other through the physics.
struct Collision {
  // Counts held at the moment of contact; equal counts, zero included, leave both standing.
  int32_t userItems, rivalItems;
  bool userFalls, rivalFalls;
  std::vector<VibrateType> vibrations;
};

// Keeps the case's printed name stable from one run to the next (the test list names it).
void PrintTo(const Collision& c, std::ostream* os) { *os << c.userItems << " against " << c.rivalItems; }

class CharacterCollisionTest : public ::testing::TestWithParam<Collision> {};

TEST_P(CharacterCollisionTest, TheCharacterWithMoreItemsKnocksTheOtherDown) {
  const Collision c = GetParam();
  RaceTestCourse course;
  auto* user = course.MakeUser({-2, 0, 0});
  auto* rival = course.MakeRival(2, {2, 0, 0});
  user->Model->SetItemCount(c.userItems);
  rival->Model->SetItemCount(c.rivalItems);
  // Giving the user its items already buzzes, so those pulses are dropped and only the collision's
  // own remain.
  course.vibrations.clear();
  user->Model->SetDirection({1, 0});
  rival->Model->SetDirection({-1, 0});
  // The list type is spelled out because the two pointers have different types and would not
  // deduce to one.
  for (auto* presenter : std::initializer_list<CharacterPresenter*>{user, rival}) presenter->Model->SetMove(true);
  course.FixedSteps(60);  // 1.2 s at 5 units a second: they meet half way

  for (auto [presenter, falls, held] :
       {std::tuple{static_cast<CharacterPresenter*>(user), c.userFalls, c.userItems},
        std::tuple{static_cast<CharacterPresenter*>(rival), c.rivalFalls, c.rivalItems}}) {
    CharacterModel& model = *presenter->Model;
    const std::string who = model.IsUser() ? "user" : "rival";
    EXPECT_EQ(model.CurrentState.Value() == GimmickType::FallDown, falls) << who;
    EXPECT_EQ(model.ItemCount(), falls ? 0 : held) << who;
    // Checked together with the emptied count: 5 against 8 must leave the user with 0 and exactly
    // 5 items scattered.
    EXPECT_EQ(RaceTestCourse::ScatteredDropItems(model), falls ? held : 0) << who << " scatters exactly what it held";
    // A fallen character's controller is switched off; the one left standing keeps its own.
    EXPECT_EQ(presenter->GetComponent<engine::CharacterController>()->enabled(), !falls) << who;
  }
  // Compares order as well as content: when the user loses, Heavy comes before Medium.
  EXPECT_EQ(course.vibrations, c.vibrations);
}

INSTANTIATE_TEST_SUITE_P(Counts, CharacterCollisionTest,
                         // The user's emptied count buzzes as every change of it does.
                         ::testing::Values(Collision{5, 8, true, false, {VibrateType::Heavy, VibrateType::Medium}},
                                           Collision{7, 3, false, true, {VibrateType::Heavy}},
                                           Collision{5, 5, false, false, {}}, Collision{0, 0, false, false, {}}),
                         [](const ::testing::TestParamInfo<Collision>& info) {
                           // GoogleTest accepts only letters, digits and underscores here and
                           // needs unique names; 5 against 8 becomes User5Rival8.
                           return "User" + std::to_string(info.param.userItems) + "Rival" +
                                  std::to_string(info.param.rivalItems);
                         });

TEST(CharacterRivalCollisionTest, RivalsKnockingEachOtherDownDoNotVibrate) {
  RaceTestCourse course;
  auto* weak = course.MakeRival(2, {-2, 0, 0});
  auto* strong = course.MakeRival(3, {2, 0, 0});
  weak->Model->SetItemCount(2);
  strong->Model->SetItemCount(4);
  weak->Model->SetDirection({1, 0});
  strong->Model->SetDirection({-1, 0});
  weak->Model->SetMove(true);
  strong->Model->SetMove(true);
  course.FixedSteps(60);
  EXPECT_EQ(weak->Model->CurrentState.Value(), GimmickType::FallDown);
  EXPECT_EQ(weak->Model->LastStateChange(), StateChange::FallDown);
  // The course has no user, so even a fall and an emptied count must leave the list empty.
  EXPECT_TRUE(course.vibrations.empty());
}

class CharacterColliderTest : public ::testing::Test {
 protected:
  // A trigger box tagged `tag` across the lane ahead of the character.
  engine::GameObject* TriggerAhead(const char* tag, float z, engine::Transform* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(tag, parent);
    object->SetTag(tag);
    // Set as a world position after parenting, so z is the same with or without a parent. The box
    // stands on the ground and spans x from -5 to 5.
    object->transform()->SetPosition({0, 1, z});
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {10, 2, 0.5f};
    return object;
  }
  void RunForward(CharacterPresenter* presenter, int steps) {
    presenter->Model->SetDirection({0, 1});
    presenter->Model->SetMove(true);
    course.FixedSteps(steps);
  }

  // The user walks into the rival ahead until it falls, and stops there.
  void KnockDown(CharacterPresenter* user, CharacterPresenter* rival) {
    user->Model->SetDirection({0, 1});
    user->Model->SetMove(true);
    // Stops at the first step that shows the fall, so the scattered items are still in the air on
    // return. After 60 steps it gives up without failing, so a caller that depends on the fall has
    // to check it.
    for (int i = 0; i < 60 && rival->Model->CurrentState.Value() != GimmickType::FallDown; ++i) course.FixedSteps(1);
    user->Model->SetMove(false);
  }

  RaceTestCourse course;
};

TEST_F(CharacterColliderTest, AKeyCountsForTheUserOnlyAndGoesEitherWay) {
  auto* user = course.MakeUser({-3, 0, 0});
  auto* rival = course.MakeRival(2, {3, 0, 0});
  engine::GameObject* userKey = TriggerAhead("Key", 2);
  userKey->transform()->SetPosition({-3, 1, 2});
  engine::GameObject* rivalKey = TriggerAhead("Key", 2);
  rivalKey->transform()->SetPosition({3, 1, 2});
  // One unit wide, each key covers only its own lane, x from -3.5 to -2.5 and from 2.5 to 3.5, so
  // neither character can touch the other's key.
  userKey->GetComponent<engine::BoxCollider>()->size = {1, 2, 0.5f};
  rivalKey->GetComponent<engine::BoxCollider>()->size = {1, 2, 0.5f};
  rival->Model->SetDirection({0, 1});
  rival->Model->SetMove(true);
  // The steps advance the whole course, so the rival, set moving above, walks to its key at the
  // same time.
  RunForward(user, 40);
  EXPECT_FALSE(userKey->activeSelf());
  EXPECT_FALSE(rivalKey->activeSelf());
  EXPECT_EQ(course.events, std::vector<std::string>{"Key"});
}

TEST(CharacterDeathTest, ADeadlyTriggerOrWallEndsTheUsersRace) {
  // A trigger is entered while a solid box blocks the way; both must end the race with a single
  // GameOver event.
  for (bool solid : {false, true}) {
    RaceTestCourse fresh;
    auto* user = fresh.MakeUser();
    engine::GameObject* pit = engine::GameObject::Create("Pit");
    pit->SetTag("Death");
    pit->transform()->SetPosition({0, 1, 2});
    auto* box = pit->AddComponent<engine::BoxCollider>();
    box->isTrigger = !solid;
    box->size = {10, 2, 0.5f};
    user->Model->SetDirection({0, 1});
    user->Model->SetMove(true);
    fresh.FixedSteps(40);
    EXPECT_TRUE(user->Model->IsDeath()) << (solid ? "wall" : "trigger");
    EXPECT_EQ(fresh.events, std::vector<std::string>{"GameOver"});
    // Movement is still switched on in the model, so an unchanged z over 20 more steps shows that
    // death itself stops the character.
    const float z = user->transform()->position().z;
    fresh.FixedSteps(20);
    EXPECT_FLOAT_EQ(user->transform()->position().z, z) << "a dead character stops";
  }
}

// Scattered items lie out of reach while they fly, and are then anyone's: the winner walks over
// one, its count goes up, and the item returns, inactive, to the loser's pool.
TEST_F(CharacterColliderTest, AnotherCharacterPicksUpWhatTheFallenOneScattered) {
  engine::Random::InitState(7);
  auto* user = course.MakeUser({0, 0, 0});
  auto* rival = course.MakeRival(2, {0, 0, 2});
  user->Model->SetItemCount(5);
  // With one item held, exactly one is scattered, so the search below finds a single active pool
  // entry.
  rival->Model->SetItemCount(1);
  KnockDown(user, rival);
  ASSERT_EQ(rival->Model->CurrentState.Value(), GimmickType::FallDown);
  engine::GameObject* dropped = nullptr;
  for (const auto& item : rival->Model->DropItems) {
    if (item && item->activeSelf()) dropped = item.get();
  }
  ASSERT_NE(dropped, nullptr);
  EXPECT_FALSE(dropped->GetComponent<DropItem>()->collider()->enabled()) << "not in mid-air";
  course.Step(60);  // lands
  EXPECT_TRUE(dropped->GetComponent<DropItem>()->collider()->enabled());

  const glm::vec3 at = dropped->transform()->position();
  // Placed 1.5 units short of the item; 30 steps cover about 3 units and carry the user right over
  // it.
  user->transform()->SetPosition({at.x, 0, at.z - 1.5f});
  RunForward(user, 30);
  // The count rises at contact, before the flight that ends with the item inactive.
  EXPECT_EQ(user->Model->ItemCount(), 6);
  course.Step(60);  // the pick-up flight
  EXPECT_FALSE(dropped->activeSelf());
  EXPECT_EQ(dropped->transform()->parent(), nullptr);
  // The pool hands out its first inactive entry and activates it, so this check changes the item
  // and has to come last.
  EXPECT_EQ(rival->Model->GetDropItem(rival->transform()), dropped) << "free again in the dropper's pool";
}

TEST_F(CharacterColliderTest, AFullCharacterLeavesADropItemWhereItLies) {
  auto* user = course.MakeUser({0, 0, 0});
  auto* rival = course.MakeRival(2, {0, 0, 2});
  user->Model->SetItemCount(RaceTestCourse::kMaxStock);
  rival->Model->SetItemCount(1);
  KnockDown(user, rival);
  // The pool is used from the front, so the single scattered item is its first entry.
  engine::GameObject* dropped = rival->Model->DropItems.front().get();
  // The item has to land first: its collider is off in the air, and the count would then stay the
  // same whether or not the stock was full.
  course.Step(60);
  const glm::vec3 at = dropped->transform()->position();
  user->transform()->SetPosition({at.x, 0, at.z - 1.5f});
  RunForward(user, 30);
  EXPECT_EQ(user->Model->ItemCount(), RaceTestCourse::kMaxStock);
  EXPECT_TRUE(dropped->activeSelf());
  EXPECT_EQ(dropped->transform()->parent(), nullptr);
}

}  // namespace
