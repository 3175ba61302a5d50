// The goal and the judge on a small world of their own: a user's character with an animator, the
// judge's four marks along +Z, and a challenge whose result the test sets.
#include "game/race/goal/Goal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/GlobalEventName.h"
#include "game/race/RaceEventChannel.h"
#include "game/race/character/PlayerCharacterPresenter.h"
#include "game/race/goal/BaseChallenge.h"
#include "game/race/goal/Judge.h"
#include "tests/game/race/RaceTestWorld.h"

namespace {

// Listed in mark order. There is one more pose than there are clear levels, because the first mark
// asks for no level: a character below level 1 still gets Pose1.
const std::vector<std::string> kPoses = {"Pose1", "Pose2", "Pose3", "Pose4"};

std::shared_ptr<engine::AnimatorController> CharacterStates() {
  using State = engine::AnimatorController::State;
  auto controller = std::make_shared<engine::AnimatorController>("TestCharacter");
  for (const char* name : {"Idle", "Walk", "Sad", "Dance", "Pose1", "Pose2", "Pose3", "Pose4"}) {
    controller->AddState(0, State(name, 1.0f, true));
  }
  return controller;
}

// Records the states the character's animator shows, once each time one begins.
class ShownStates : public engine::Behaviour {
 public:
  std::vector<std::string> shown;

 protected:
  // Only the last entry is compared, so a state held for many frames is listed once, while Walk,
  // Idle, Walk gives three entries. Dance is not in the list and is never recorded; a test for it
  // has to look at the model instead.
  void LateUpdate() override {
    const auto* animator = GetComponent<engine::Animator>();
    for (const char* name : {"Walk", "Idle", "Sad", "Pose1", "Pose2", "Pose3", "Pose4"}) {
      if (animator->GetCurrentStateInfo(0).IsName(name) && (shown.empty() || shown.back() != name)) {
        shown.emplace_back(name);
      }
    }
  }
};

// The constructor wires up the judge but leaves the goal uninitialised. Tests that go through the
// goal call goal->Init themselves, passing null for the judge or the challenge where that part is
// to be absent; tests of the judge alone call Launch directly.
class GoalTest : public ::testing::Test {
 protected:
  GoalTest() {
    // Well above the 30 items that the richest character here carries, so the stock limit does not
    // decide any result.
    world.SetParam("max_stock_item_count", 100);
    world.SetParam("challenge_move_speed", 0.5f);
    world.SetParam("goal_judge_walk_time", 0.2f);
    world.SetParam("goal_judge_wait_time", 0.4f);
    world.SetParam("clear_level_1_point", 10);
    world.SetParam("clear_level_2_point", 20);
    world.SetParam("clear_level_3_point", 30);
    // Events are stored with their engine time, so tests can check both how often something was
    // raised and when. The names are compared as text with the GlobalEventName constants.
    raceEvents->Receive()
        .Subscribe([this](RaceEvent event) {
          events.push_back({std::string(RaceEventName(event)), engine::Time::time()});
        })
        .AddTo(subscriptions);

    engine::GameObject* goalObject = engine::GameObject::Create("Goal");
    goal = goalObject->AddComponent<Goal>();
    goal->_challengePos = engine::GameObject::Create("ChallengePos", goalObject->transform());
    goal->_challengePos->transform()->SetLocalPosition({0, 0, 3.5f});
    goal->_camera = engine::GameObject::Create("GoalCamera")->AddComponent<engine::VirtualCamera>(0);

    engine::GameObject* judgeObject = engine::GameObject::Create("Judge");
    judgeObject->transform()->SetPosition({0, 0, 6});
    judge = judgeObject->AddComponent<Judge>();
    judge->Init(raceEvents);
    // These are local to the judge at z = 6, so in the world the marks stand at z = 9, 12, 15 and
    // 24. The last leg is 9 units long where the two before it are 3.
    const float marks[4] = {3, 6, 9, 18};
    for (int k = 0; k < 4; ++k) {
      engine::GameObject* mark = engine::GameObject::Create("Mark", judgeObject->transform());
      mark->transform()->SetLocalPosition({0, 0, marks[k]});
      judge->_targets[static_cast<size_t>(k)] = mark;
    }
    engine::GameObject* challengeObject = engine::GameObject::Create("Challenge");
    challengeObject->transform()->SetPosition({-2, 0, 5});
    challenge = challengeObject->AddComponent<BaseChallenge>();
  }

  // The user's character just behind the goal line, carrying `items`.
  TestCharacter& User(int32_t items) {
    // Replaces the previous user and its recorder, so Poses() starts empty for each new character.
    // The old object is not destroyed here; a test that calls this in a loop has to do that
    // itself.
    user = world.AddCharacter(1, {0, 0, 0.5f}, items);
    // The walker must not move the character on its own, or the positions checked after the goal's
    // and the judge's walks would be off.
    user.walker->walking = false;
    user.object->AddComponent<PlayerCharacterPresenter>()->Model = user.model;
    user.object->AddComponent<engine::CapsuleCollider>();
    user.object->AddComponent<engine::Animator>(controller);
    shown = user.object->AddComponent<ShownStates>();
    return user;
  }
  // Calls the trigger handler directly, so arrival does not wait for a physics step. User() has to
  // come first, since it adds the collider passed here.
  void Arrive() { goal->OnTriggerEnter(*user.object->GetComponent<engine::Collider>()); }
  int Count(const char* name) const {
    int count = 0;
    for (const auto& event : events) count += event.name == name ? 1 : 0;
    return count;
  }
  // Gives the time of the first event with this name, or -1 if there was none. Since -1 would pass
  // an upper bound on elapsed time, make sure that the event has happened before using the result.
  double TimeOf(const char* name) const {
    for (const auto& event : events) {
      if (event.name == name) return event.time;
    }
    return -1;
  }
  std::vector<std::string> Poses() const {
    std::vector<std::string> poses;
    for (const std::string& state : shown->shown) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      if (state.rfind("Pose", 0) == 0) poses.push_back(state);
    }
    return poses;
  }

  struct Event {
    std::string name;
    double time;
  };
  // Declared first, so it is built before the other members and before the constructor body
  // creates objects, and is destroyed after them.
  RaceTestWorld world;
  std::shared_ptr<engine::AnimatorController> controller = CharacterStates();
  std::shared_ptr<RaceEventChannel> raceEvents = std::make_shared<RaceEventChannel>();
  engine::CompositeDisposable subscriptions;
  std::vector<Event> events;
  Goal* goal = nullptr;
  Judge* judge = nullptr;
  BaseChallenge* challenge = nullptr;
  TestCharacter user;
  ShownStates* shown = nullptr;
};

TEST_F(GoalTest, TheJudgeWalksTheCharacterAsFarAsItsItemsReach) {
  struct Case {
    int32_t items;
    std::vector<float> levels;
    std::vector<std::string> poses;
  };
  // A count equal to a level passes it: 10 items go on to the second mark, and 30 reach the
  // fourth. With 25 items the walk passes 10 and 20 but stops at the third mark, as 30 is not met.
  const std::vector<Case> cases = {
      {5, {10, 20, 30}, {"Pose1"}},
      {10, {10, 20, 30}, {"Pose1", "Pose2"}},
      {25, {10, 20, 30}, {"Pose1", "Pose2", "Pose3"}},
      {30, {10, 20, 30}, kPoses},
      // Each mark looks at its own level: a lower level further on does not let the walk go on.
      {8, {10, 5, 30}, {"Pose1"}},
      {12, {5, 20, 10}, {"Pose1", "Pose2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    // A Clear left over from the case before would satisfy the wait below at once.
    events.clear();
    // The judge was initialised once, in the constructor, so the cases can differ only if it reads
    // the levels after Init.
    for (int k = 0; k < 3; ++k) world.SetParam("clear_level_" + std::to_string(k + 1) + "_point", c.levels[k]);
    TestCharacter& character = User(c.items);
    judge->Launch(*character.object);
    ASSERT_TRUE(world.StepUntil([this] { return Count(GlobalEventName::Clear) == 1; }, 1000));
    // Keeps running after Clear, so that a further pose or a second Clear would show up in the
    // checks below.
    world.Step(20);
    EXPECT_EQ(Poses(), c.poses);
    EXPECT_EQ(judge->LastPose(), c.poses.back());
    EXPECT_EQ(Count(GlobalEventName::Clear), 1);
    // It stops at the last mark it reached, turned back to face the course.
    const float markZ = judge->_targets[c.poses.size() - 1]->transform()->position().z;
    EXPECT_NEAR(character.z(), markZ, 1e-3f);
    // Removes this character before the next case adds another one with the same number.
    engine::Object::Destroy(character.object);
    world.Step();
  }
}

TEST_F(GoalTest, ClearFollowsTheLastPoseAtOnceWithoutThePoseWait) {
  TestCharacter& character = User(5);
  const double launched = engine::Time::time();
  judge->Launch(*character.object);
  ASSERT_TRUE(world.StepUntil([this] { return Count(GlobalEventName::Clear) == 1; }, 1000));
  // One walk of 0.2 s to the first mark, then Clear with Pose1: no 0.4 s wait after it.
  EXPECT_LT(TimeOf(GlobalEventName::Clear) - launched, 0.2 + 0.1);
}

TEST_F(GoalTest, TheUsersArrivalWalksToTheChallengeAndTheGoalCameraTakesOver) {
  goal->Init(judge, challenge, raceEvents);
  User(0);
  Arrive();
  EXPECT_TRUE(user.model->IsClear());
  // The model counts as clear from the moment of arrival, but the challenge starts only after the
  // walk to its position.
  EXPECT_EQ(Count(GlobalEventName::ChallengeStart), 0);
  ASSERT_TRUE(world.StepUntil([this] { return Count(GlobalEventName::ChallengeStart) == 1; }, 100));
  EXPECT_NEAR(user.z(), 3.5f, 0.05f);
  EXPECT_EQ(goal->_camera->priority(), Goal::kGoalCameraPriority);
  // The arrival comes before the first step, so the list opens with Walk and not with an Idle from
  // standing at the line.
  EXPECT_EQ(shown->shown, (std::vector<std::string>{"Walk", "Idle"}));
  EXPECT_EQ(Count(GlobalEventName::Clear), 0) << "the judge has not come yet";
}

TEST_F(GoalTest, WithoutAGoalGimmickTheUserDancesAndTheStageIsClearedAtOnce) {
  goal->Init(nullptr, challenge, raceEvents);
  User(3);
  Arrive();
  // No step has run since the arrival, so Clear has to be raised within the trigger call itself.
  EXPECT_EQ(Count(GlobalEventName::Clear), 1);
  EXPECT_EQ(user.model->CurrentState.Value(), GimmickType::Dance);
  EXPECT_EQ(user.model->LastStateChange(), StateChange::DanceAtGoal);
}

TEST_F(GoalTest, TheChallengesItemsRainOnTheCharacterOneEvery035Seconds) {
  goal->Init(judge, challenge, raceEvents);
  User(2);
  Arrive();
  ASSERT_TRUE(world.StepUntil([this] { return Count(GlobalEventName::ChallengeStart) == 1; }, 100));
  challenge->SetItemCount(4);
  goal->GoalGimmickStart();
  EXPECT_EQ(goal->_camera->priority(), Goal::kGoalCameraPriority) << "the goal camera shows the prize and the shower";
  // 0.75 s before the first item; each lands 0.35 s after it set off.
  world.StepSeconds(0.75 + 0.35 + 0.05);
  EXPECT_EQ(user.model->ItemCount(), 3);
  world.StepSeconds(0.35);
  EXPECT_EQ(user.model->ItemCount(), 4);
  world.StepSeconds(0.7);
  EXPECT_EQ(user.model->ItemCount(), 6);
  ASSERT_TRUE(world.StepUntil([this] { return goal->_camera->priority() == 0; }, 100)) << "handed over for the judge";
  ASSERT_TRUE(world.StepUntil([this] { return Count(GlobalEventName::Clear) == 1; }, 1000));
  // The 6 items now held are still below level 1, which is 10.
  EXPECT_EQ(judge->LastPose(), "Pose1");
}

TEST_F(GoalTest, ALostChallengeTakesItsItemsNotBelowNothingBeforeTheJudge) {
  struct Case {
    int32_t items;
    int32_t result;
    int32_t left;
  };
  // A negative result is a loss: 5 - 3 leaves 2, while 2 - 3 would be -1 and stops at 0.
  for (const Case& c : {Case{5, -3, 2}, Case{2, -3, 0}}) {
    SCOPED_TRACE(c.items);
    events.clear();
    goal->Init(judge, challenge, raceEvents);
    User(c.items);
    challenge->SetItemCount(c.result);
    goal->OnTriggerEnter(*user.object->GetComponent<engine::Collider>());
    ASSERT_TRUE(world.StepUntil([this] { return Count(GlobalEventName::ChallengeStart) == 1; }, 100));
    goal->GoalGimmickStart();
    // Long enough for the loss to be taken and Sad to be shown, yet before the judge's first pose.
    world.StepSeconds(0.8);
    EXPECT_EQ(user.model->ItemCount(), c.left);
    EXPECT_NE(std::find(shown->shown.begin(), shown->shown.end(), "Sad"), shown->shown.end());
    EXPECT_TRUE(Poses().empty()) << "the judge starts half a second later";
    ASSERT_TRUE(world.StepUntil([this] { return Count(GlobalEventName::Clear) == 1; }, 1000));
    engine::Object::Destroy(user.object);
    world.Step();
  }
}

// ChallengeStart is still raised after the walk although there is no challenge. GoalGimmickStart
// then leads to the judge with the count unchanged, and 12 items lie between levels 10 and 20,
// hence Pose2.
TEST_F(GoalTest, AJudgeWithoutAChallengeGradesWhatTheCharacterHas) {
  goal->Init(judge, nullptr, raceEvents);
  User(12);
  Arrive();
  ASSERT_TRUE(world.StepUntil([this] { return Count(GlobalEventName::ChallengeStart) == 1; }, 100));
  goal->GoalGimmickStart();
  ASSERT_TRUE(world.StepUntil([this] { return Count(GlobalEventName::Clear) == 1; }, 1000));
  EXPECT_EQ(user.model->ItemCount(), 12);
  EXPECT_EQ(judge->LastPose(), "Pose2");
}

}  // namespace
