/*
 * Builds single gimmicks in a small world and checks what they do to a character: the states it
 * passes through, the items it pays, its field number and what becomes of the gimmick. Most of the
 * rules are rows of a table run by one parameterized walk, where a row can add a check of its own.
 * Other tests hold the character still and call a trigger's Launch and Execution by hand, to see
 * single charges or repeated tries. Parameters are set before a gimmick is built, and Init gives
 * it its owner before the character comes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "game/ingame/RaceWords.h"
#include "game/race/ItemShortage.h"
#include "game/race/input/NPCInput.h"
#include "game/util/EnumNames.h"
#include "tests/game/race/RaceTestWorld.h"
#include "tests/game/race/gimmicks/GimmickTestCourse.h"

namespace {

using Kind = GimmickType;

// One row of the walking test: what to build and who walks in with how many items, followed by
// what must be true after the walk.
struct GimmickCase {
  // Becomes part of the googletest name, so it has to be unique and made of letters and digits.
  std::string name;
  Gimmick* (*build)(glm::vec3);
  int32_t owner;      // the gimmick's player id
  int32_t character;  // the walking character's player id
  int32_t items;
  std::map<std::string, float> params;  // on top of the defaults below
  std::vector<Kind> states;             // the kinds the character passes through, in order
  int32_t itemsAfter;
  // The rows expect 2 where the character meets its own gimmick and gets through, with or without
  // paying. They expect 1 in another player's lane, or where a wall that holds stops it.
  int32_t fieldAfter;
  Kind startState = Kind::Collect;
  // Runs last, after the shared expectations. Rows that leave it empty skip it.
  std::function<void(Gimmick&, TestCharacter&, RaceTestWorld&)> check = {};
};

// Googletest finds this through the argument's namespace and prints the case's name in failures
// instead of the raw bytes of the struct.
void PrintTo(const GimmickCase& c, std::ostream* os) { *os << c.name; }

// Turns a list of states into one line of text, so a failed comparison shows names, not numbers.
// The enum value is the index into the name table.
std::string Names(const std::vector<Kind>& kinds) {
  std::string out;
  for (Kind kind : kinds) out += std::string(EnumNames<Kind>::Values[static_cast<size_t>(kind)]) + " ";
  return out;
}

// A gimmick in the lane at X = 0 from Z = 10, and a character walking in from Z = 5 until well
// past the end (or for 6 seconds, if it is stopped).
class GimmickRulesTest : public ::testing::TestWithParam<GimmickCase> {
 protected:
  GimmickRulesTest() {
    // Defaults for every test on this fixture. Distances and costs work in pairs: swimming, for
    // example, takes 1 item per 2 units, and the tricycle 2 items per 2 units.
    for (const auto& [keyword, value] : std::map<std::string, float>{{"max_stock_item_count", 50},
                                                                     {"swim_consume_distance_2", 2},
                                                                     {"swim_consume_item", 1},
                                                                     {"tricycle_consume_distance_2", 2},
                                                                     {"tricycle_consume_item", 2},
                                                                     {"push_wall_consume_distance_2", 2},
                                                                     {"push_wall_consume_item", 1},
                                                                     {"vegetable_consume_item", 2},
                                                                     {"weight_item_count", 5},
                                                                     {"weight_check_time", 0.5f},
                                                                     {"break_wall_cost", 3}}) {
      world.SetParam(keyword, value);
    }
  }

  RaceTestWorld world;
};

TEST_P(GimmickRulesTest, ACharacterWalkingThroughMeetsTheGimmicksRules) {
  const GimmickCase& c = GetParam();
  // Written over the defaults before the gimmick is built, so the gimmick cannot pick up the
  // default value first.
  for (const auto& [keyword, value] : c.params) world.SetParam(keyword, value);
  Gimmick* gimmick = c.build({0, 0, 10});
  gimmick->Init(c.owner, 1, GimmickTestCourse::Noon());
  TestCharacter character = world.AddCharacter(c.character, {0, 0, 5}, c.items);
  // A rival needs an NPCInput, which holds the item target that a failed lift raises. Equal
  // minimum and maximum fix that target at 3.
  if (c.character != 1) {
    NPCEntity record;
    record.MinItemCount = record.MaxItemCount = 3;
    record.MoveTimeSpan = 100;  // no steering during the walk
    character.object->AddComponent<NPCInput>()->Init(*character.model, record);
  }
  character.model->SetState(c.startState);
  std::vector<Kind> states;
  std::vector<StateChange> changes;
  // The start state was set above and the latest value is skipped, so the list begins with the
  // first change the walk itself causes.
  character.model->CurrentState.SkipLatestValueOnSubscribe().Subscribe([&](Kind kind) {
    states.push_back(kind);
    // Read inside the callback, because the next change replaces the reason. This keeps both lists
    // in step, index by index.
    changes.push_back(character.model->LastStateChange());
  });

  world.StepUntil([&] { return character.z() > 10 + GimmickTestCourse::kLength + 2; }, 300);

  EXPECT_EQ(Names(states), Names(c.states));
  // The SetState that chose the start state ran before the subscription and is not among these
  // changes, so each of them has to carry a reason other than Direct.
  for (size_t i = 0; i < changes.size(); ++i) {
    EXPECT_NE(changes[i], StateChange::Direct)
        << "into " << GimmickTypeName(states[i]) << " around the model's operations";
  }
  EXPECT_EQ(character.model->ItemCount(), c.itemsAfter);
  EXPECT_EQ(character.model->FieldNum(), c.fieldAfter);
  if (c.check) c.check(*gimmick, character, world);
}

// Only the user's character makes the device vibrate, and the gimmicks ask for these pulses.
int Pulses(const RaceTestWorld& world, VibrateType type) {
  return static_cast<int>(std::count(world.pulses.begin(), world.pulses.end(), type));
}

template <class T>
T* TriggerOf(Gimmick& gimmick) {
  // The argument true includes inactive objects. Several checks look up a trigger that the gimmick
  // has already switched off, and would get nothing otherwise.
  return gimmick.gameObject()->GetComponentInChildren<T>(true);
}

// A case a few lines, its fields in the order of GimmickCase.
// clang-format off
const std::vector<GimmickCase> kCases = {
    {"SwimOwnerPaysOneItemPerTwoUnitsSwum", GimmickTestCourse::Swim, 1, 1, 6, {}, {Kind::Swim, Kind::Collect}, 2, 2,
     Kind::Collect,
     [](Gimmick& g, TestCharacter&, RaceTestWorld&) {
       // Going from 6 items to 2 means four charges, so the swimmer covered at least 8 units
       // before the end was reached.
       EXPECT_FALSE(TriggerOf<SwimTrigger>(g)->gameObject()->activeSelf()) << "the owner's end hides the water";
       EXPECT_FALSE(g.End->activeSelf());
     }},
    {"SwimWithoutItemsWalksThroughAsItWas", GimmickTestCourse::Swim, 1, 1, 0, {}, {}, 0, 2},
    {"SwimInAnotherLaneDoesNothing", GimmickTestCourse::Swim, 2, 1, 6, {}, {}, 6, 1, Kind::Collect,
     [](Gimmick& g, TestCharacter&, RaceTestWorld&) {
       EXPECT_TRUE(g.End->activeSelf()) << "only the owner's passing uses the end up";
     }},
    {"SwimRivalRunsInAtTheStartThenSwims", GimmickTestCourse::Swim, 2, 2, 3, {}, {Kind::Run, Kind::Swim, Kind::Collect},
     0, 2},
    {"TricycleOwnerRidesOnTheSaddleUntilTooFewItemsRemain", GimmickTestCourse::Tricycle, 1, 1, 5, {},
     {Kind::Tricycle, Kind::Collect}, 1, 2, Kind::Collect,
     [](Gimmick&, TestCharacter& character, RaceTestWorld& world) {
       EXPECT_NEAR(character.x(), GimmickTestCourse::kSaddleX, 1e-4) << "put onto the tricycle sideways";
       // The items go 5, 3, 1 at two a charge. One item cannot pay for a third charge, so the ride
       // ends with it left over.
       EXPECT_EQ(Pulses(world, VibrateType::Selection), 17) << "one pulse per ridden step, the first one included";
     }},
    {"TricycleTooFewItemsForOneChargeSendsBackAtOnce", GimmickTestCourse::Tricycle, 2, 2, 1, {},
     {Kind::Run, Kind::Collect}, 1, 2},
    {"TricycleTooFewItemsSendsBackEvenInAnotherLane", GimmickTestCourse::Tricycle, 2, 3, 1, {}, {Kind::Collect}, 1, 1,
     Kind::Run},
    {"TricycleRivalRidesWithoutAnyVibration", GimmickTestCourse::Tricycle, 2, 2, 9, {},
     {Kind::Run, Kind::Tricycle, Kind::Collect}, 1, 2, Kind::Collect,
     [](Gimmick&, TestCharacter&, RaceTestWorld& world) { EXPECT_TRUE(world.pulses.empty()); }},
    {"PushWallOwnerPushesTheWallAlongAndPaysByDistance", GimmickTestCourse::PushWall, 1, 1, 5, {},
     {Kind::PushWall, Kind::Collect}, 1, 2, Kind::Collect,
     [](Gimmick& g, TestCharacter&, RaceTestWorld&) {
       // The wall starts at 10.625 and is carried about 9 units. At one item per 2 units that
       // makes four charges, which takes the 5 items down to 1.
       EXPECT_NEAR(TriggerOf<WallTrigger>(g)->transform()->position().z, 10.625f + 9.0f, 0.3f)
           << "the wall travelled with the character up to the end";
     }},
    {"PushWallThreeItemsAgainstACostOfFiveSendsBackAtOnce", GimmickTestCourse::PushWall, 2, 2, 3,
     {{"push_wall_consume_item", 5}}, {Kind::Run, Kind::Collect}, 3, 2},
    {"PushWallRunningOutOfItemsSendsBack", GimmickTestCourse::PushWall, 1, 1, 2, {}, {Kind::PushWall, Kind::Collect},
     0, 2},
    {"VegetableOwnerPullsItOncePaysAndThrowsIt", GimmickTestCourse::Vegetable, 1, 1, 3, {},
     {Kind::Vegetable, Kind::Collect}, 1, 2, Kind::Collect,
     [](Gimmick& g, TestCharacter& character, RaceTestWorld& world) {
       // The walk can end while the carrot is still in flight, so it gets another second to
       // disappear.
       world.StepSeconds(1);
       auto* carrot = TriggerOf<VegetableTrigger>(g);
       EXPECT_TRUE(carrot->_isLauch);
       EXPECT_FALSE(carrot->gameObject()->activeSelf()) << "thrown and gone";
       EXPECT_NE(carrot->GetComponent<engine::Rigidbody>(), nullptr);
       // One pull means one Medium pulse and one payment, 3 - 2 = 1 item left.
       EXPECT_EQ(Pulses(world, VibrateType::Medium), 1);
       EXPECT_NEAR(character.x(), 0.4f, 1e-4) << "pulled from in front of it";
     }},
    {"VegetableRivalRunsOnAfterPulling", GimmickTestCourse::Vegetable, 2, 2, 3, {},
     {Kind::Run, Kind::Vegetable, Kind::Run, Kind::Collect}, 1, 2},
    {"VegetableWithoutItemsSendsBackAndStays", GimmickTestCourse::Vegetable, 2, 2, 0, {}, {Kind::Collect}, 0, 2,
     Kind::Run,
     [](Gimmick& g, TestCharacter&, RaceTestWorld&) { EXPECT_FALSE(TriggerOf<VegetableTrigger>(g)->_isLauch); }},
    {"WeightEnoughItemsLiftItAndNoneAreSpent", GimmickTestCourse::Weight, 1, 1, 5, {}, {Kind::Weight, Kind::Collect}, 5,
     2, Kind::Collect,
     [](Gimmick& g, TestCharacter&, RaceTestWorld&) {
       // Carrying exactly the count of 5 is enough, and the row expects all 5 items to be kept.
       EXPECT_FALSE(g.gameObject()->transform()->Find("Barbell")->gameObject()->activeSelf());
     }},
    {"WeightRivalThatFailsRaisesItsTargetAndTheWeightStays", GimmickTestCourse::Weight, 2, 2, 2, {},
     {Kind::Run, Kind::Weight, Kind::Collect}, 2, 2, Kind::Collect,
     [](Gimmick& g, TestCharacter& character, RaceTestWorld&) {
       // The record gave a target of 3. The failed lift raises it to the weight's count of 5, so
       // the rival can collect enough for another try.
       EXPECT_EQ(character.object->GetComponent<NPCInput>()->MaxItemCount, 5);
       EXPECT_TRUE(g.gameObject()->transform()->Find("Barbell")->gameObject()->activeSelf());
     }},
    {"BreakWallExactlyTheCostBreaksItAndLeavesNothing", GimmickTestCourse::BreakWall, 1, 1, 3, {},
     {Kind::BreakWall, Kind::Collect}, 0, 2, Kind::Collect,
     [](Gimmick& g, TestCharacter&, RaceTestWorld& world) {
       // The broken wall needs time to fade before it is switched off.
       world.StepSeconds(1);
       auto* wall = TriggerOf<BreakWallTrigger>(g);
       EXPECT_TRUE(wall->isLauch);
       EXPECT_FALSE(wall->gameObject()->activeSelf()) << "faded out and gone";
       EXPECT_EQ(Pulses(world, VibrateType::Medium), 1);
     }},
    {"BreakWallRivalRunsOnThroughTheBrokenWall", GimmickTestCourse::BreakWall, 2, 2, 4, {},
     {Kind::Run, Kind::BreakWall, Kind::Run, Kind::Collect}, 1, 2},
    {"BreakWallTooFewItemsSendsBackAndTheWallHolds", GimmickTestCourse::BreakWall, 2, 2, 2, {},
     {Kind::Run, Kind::Collect}, 2, 1, Kind::Collect,
     [](Gimmick&, TestCharacter& character, RaceTestWorld&) {
       // The wall's near side is at 10 + 2.125 = 12.125. The character's front, half a unit ahead
       // of its centre, may not get past it beyond the small tolerance.
       EXPECT_LT(character.z() + 0.5f, 10 + 2.125f + 0.01f) << "stopped by the solid wall";
     }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(EveryGimmick, GimmickRulesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// A swimmer covering 3 units in one step pays once, and the unit beyond the charge is dropped;
// short steps add up across steps (and visits) until they reach a charge.
TEST_F(GimmickRulesTest, OneChargeAtMostPerStepAndTheSurplusDistanceIsDropped) {
  // Uses the fixture for its world and defaults only. A plain TEST_F has no parameter, so GetParam
  // must not be called here.
  Gimmick* gimmick = GimmickTestCourse::Swim({0, 0, 10});
  gimmick->Init(1, 1, GimmickTestCourse::Noon());
  auto* water = TriggerOf<SwimTrigger>(*gimmick);
  TestCharacter user = world.AddCharacter(1, {0, 0, 11}, 5);
  // Stops the character's own walking, so that swimTo alone decides the distance covered.
  user.walker->walking = false;
  // The swim begins at z = 11, and the first distance is counted from there.
  water->Launch(*user.object, *user.model);
  ASSERT_EQ(user.model->CurrentState.Value(), Kind::Swim);
  EXPECT_EQ(user.model->LastStateChange(), StateChange::EnterGimmick);
  // One call stands for one step: the swimmer is moved first, then Execution measures how far it
  // has come.
  const auto swimTo = [&](float z) {
    user.object->transform()->SetPosition({0, 0, z});
    water->Execution(*user.object, *user.model);
  };
  // From 11 to 14 is 3 units, which is over the 2 a charge needs. One item is paid, and the
  // distance goes to 0 instead of keeping the third unit.
  swimTo(14);
  EXPECT_EQ(user.model->ItemCount(), 4);
  EXPECT_FLOAT_EQ(water->_movingDistance, 0);
  // 1.5 units are short of a charge, so they are kept and nothing is paid.
  swimTo(15.5f);
  EXPECT_EQ(user.model->ItemCount(), 4);
  EXPECT_FLOAT_EQ(water->_movingDistance, 1.5f);
  // The last half unit makes 1.5 + 0.5 = 2, and reaching the distance exactly is enough for the
  // next charge.
  swimTo(16);
  EXPECT_EQ(user.model->ItemCount(), 3);
  // The swimmer went from 11 to 16, and the float moved by the same 5 units from its start at
  // 14.625.
  EXPECT_NEAR(water->transform()->position().z, 14.625f + 5, 1e-4) << "the float travels with the swimmer";
}

// A rival that failed the lift and bumps into the spot again while still short of the weight's
// count goes back to collecting at once; once it carries the count it lifts the weight.
TEST_F(GimmickRulesTest, ARivalStillShortOfTheWeightIsSentBackWithoutTryingAgain) {
  Gimmick* gimmick = GimmickTestCourse::Weight({0, 0, 10});
  gimmick->Init(2, 1, GimmickTestCourse::Noon());
  auto* spot = TriggerOf<WeightTrigger>(*gimmick);
  TestCharacter rival = world.AddCharacter(2, {0, 0, 10}, 2);
  rival.walker->walking = false;
  NPCEntity record;
  record.MinItemCount = record.MaxItemCount = 2;
  record.MoveTimeSpan = 100;
  auto* input = rival.object->AddComponent<NPCInput>();
  input->Init(*rival.model, record);
  // Returns the state entered right at the launch, then lets a second pass. That is longer than
  // the weight_check_time of 0.5, so the lift is decided by the time the caller reads the state
  // again.
  const auto tryTheLift = [&] {
    spot->Launch(*rival.object, *rival.model);
    const Kind entered = rival.model->CurrentState.Value();
    world.StepSeconds(1);
    return entered;
  };

  // With 2 of 5 items the first try is allowed and fails, which sends the rival back to collecting
  // and raises its target to 5.
  EXPECT_EQ(tryTheLift(), Kind::Weight);
  EXPECT_EQ(rival.model->CurrentState.Value(), Kind::Collect);
  EXPECT_EQ(input->MaxItemCount, 5);
  EXPECT_EQ(tryTheLift(), Kind::Collect) << "short of the count, no second try";
  rival.model->SetItemCount(5);
  EXPECT_EQ(tryTheLift(), Kind::Weight);
  // A rival that succeeds runs on, unlike the user in the table above, whose lift ends in Collect.
  EXPECT_EQ(rival.model->CurrentState.Value(), Kind::Run);
  EXPECT_FALSE(gimmick->gameObject()->transform()->Find("Barbell")->gameObject()->activeSelf());
}

// The user held back at its own wall, weight or plot is told how many more items it needs; a
// user with enough, or a rival, is told nothing.
TEST_F(GimmickRulesTest, TheUserHeldBackForWantOfItemsIsToldHowManyMoreItNeeds) {
  struct Case {
    const char* what;
    Gimmick* (*build)(glm::vec3);
    int32_t player;
    int32_t items;
    int32_t missing;  // what the user is told, 0 for nothing
  };
  // The number told is the cost less the items carried: 3 - 1 = 2 at the wall, 5 - 2 = 3 at the
  // weight, 2 - 0 = 2 at the plot. The second row shows that meeting the cost exactly counts as
  // enough.
  const Case cases[] = {
      {"a wall of 3 with 1", GimmickTestCourse::BreakWall, 1, 1, 2},
      {"a wall of 3 with 3", GimmickTestCourse::BreakWall, 1, 3, 0},
      {"a weight of 5 with 2", GimmickTestCourse::Weight, 1, 2, 3},
      {"a plot of 2 with none", GimmickTestCourse::Vegetable, 1, 0, 2},
      {"a rival at its wall of 3 with 1", GimmickTestCourse::BreakWall, 2, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int32_t> told;
    auto subscription = ItemShortage::Reports().Subscribe([&told](int32_t missing) { told.push_back(missing); });
    Gimmick* gimmick = c.build({0, 0, 10});
    gimmick->Init(c.player, 1, GimmickTestCourse::Noon());
    TestCharacter character = world.AddCharacter(c.player, {0, 0, 5}, c.items);
    world.StepSeconds(4);
    // The callback writes into a vector local to this round, while the report stream is shared, so
    // the subscription has to end before the round does.
    subscription.Dispose();
    if (c.missing == 0) {
      EXPECT_TRUE(told.empty());
    } else {
      ASSERT_FALSE(told.empty()) << "never told";
      // Only the first report is compared, since a user that stays held back may be told more than
      // once.
      EXPECT_EQ(told.front(), c.missing);
    }
    // All rounds share one world and one place. Without this, the next character would meet the
    // gimmick and the character of the round before.
    character.object->SetActive(false);
    gimmick->gameObject()->SetActive(false);
  }
  EXPECT_EQ(RaceWords::Shortage(3).Resolve(), "3 more needed");
}

}  // namespace

namespace {

// Any rival coming up to a start, its own or not, switches that start off for a second; the
// user's character does not.
TEST(HideStartSensorTest, ARivalSwitchesTheStartOffForASecond) {
  RaceTestWorld world;
  world.SetParam("max_stock_item_count", 10);
  Gimmick* gimmick = GimmickTestCourse::Swim({0, 0, 20});
  gimmick->Init(1, 1, GimmickTestCourse::Noon());
  // Both characters start one unit short of the sensor and cross it within the first 0.2 seconds.
  const float sensorZ = 20 + GimmickTestCourse::kSensorZ;
  TestCharacter user = world.AddCharacter(1, {0, 0, sensorZ - 1}, 1);
  world.StepSeconds(0.2);
  // Shows that the user really passed the sensor, as the collider would also stay enabled if the
  // user had never reached it.
  EXPECT_GT(user.z(), sensorZ);
  EXPECT_TRUE(gimmick->StartCollider()->enabled());

  // Player 3 comes to a start owned by player 1, which shows that the owner does not matter.
  TestCharacter rival = world.AddCharacter(3, {0, 0, sensorZ - 1}, 1);
  world.StepSeconds(0.2);
  EXPECT_FALSE(gimmick->StartCollider()->enabled());
  // The rival crosses at some moment in the first 0.2 seconds, so the start comes back between 1.0
  // and 1.2. The checks at 0.9 and 1.2 seconds lie on either side of that.
  world.StepSeconds(0.7);
  EXPECT_FALSE(gimmick->StartCollider()->enabled());
  world.StepSeconds(0.3);
  EXPECT_TRUE(gimmick->StartCollider()->enabled());
}

}  // namespace
