/*
 * Runs characters through the states on a test course and checks how each one moves, animates,
 * pays and ends. A test sets the model moving, enters a state and then advances either physics
 * steps, for movement and timing, or a very short frame, for a press or release. Ten physics steps
 * make 0.2 seconds, which is where the expected distances come from. The outcome is read from the
 * position, the animator, the vibrations and the model.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/race/gimmicks/falldown/FallDownTransitionState.h"
#include "game/race/gimmicks/swim/SwimMoveState.h"
#include "tests/game/race/RaceTestCourse.h"

namespace {

class GimmickStatesTest : public ::testing::Test {
 protected:
  // Movement has to be switched on, since a character that is not moving gets neither steps nor
  // taps.
  PlayerCharacterPresenter* MovingUser(glm::vec3 at = {0, 0, 0}) {
    auto* user = course.MakeUser(at);
    user->Model->SetMove(true);
    return user;
  }
  static glm::vec3 At(const CharacterPresenter* presenter) { return presenter->transform()->position(); }
  static bool Playing(const CharacterPresenter* presenter, const char* state, int layer = 0) {
    return presenter->GetComponentInChildren<engine::Animator>()->GetCurrentStateInfo(layer).IsName(state);
  }
  // A short frame that runs no physics step, so only the tap moves anything.
  void Tap(bool down) {
    engine::Input::FeedPointer({10, 10}, down);
    course.runtime().Step(0.001);
  }

  RaceTestCourse course;
};

TEST_F(GimmickStatesTest, WithoutSteeringACharacterOnlySinksAndStandsIdle) {
  auto* user = MovingUser({0, 5, 0});
  course.FixedSteps(10);
  // 9.8 * 0.2 = 1.96 units, so the character ends at 3.04. Under an acceleration it would have
  // fallen only about 0.2 in that time.
  EXPECT_NEAR(At(user).y, 5 - 9.8f * 0.2f, 1e-4f) << "a constant 9.8 units a second, not an acceleration";
  EXPECT_FLOAT_EQ(At(user).x, 0);
  EXPECT_FLOAT_EQ(At(user).z, 0);
  EXPECT_TRUE(Playing(user, "Idle"));
}

TEST_F(GimmickStatesTest, AnAirborneCharacterIgnoresTheSteering) {
  auto* user = MovingUser({0, 5, 0});
  user->Model->SetDirection({1, 0});
  course.FixedSteps(10);
  EXPECT_FLOAT_EQ(At(user).x, 0);
  EXPECT_NEAR(glm::dot(user->transform()->forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-5f) << "no turn either";
}

TEST_F(GimmickStatesTest, OnTheGroundTheCharacterTurnsAndWalksAtFullSpeedWhateverTheStick) {
  auto* user = MovingUser();
  user->Model->SetDirection({0.3f, 0.3f});  // a small deflection: the heading only counts
  // Gives the character time to reach the ground and finish its turn before the way is measured.
  course.FixedSteps(3);
  const glm::vec3 from = At(user);
  course.FixedSteps(50);
  const glm::vec3 way = At(user) - from;
  // 50 steps are one second, so the distance equals the speed. Equal parts of x and z in the
  // steering give a diagonal walk.
  EXPECT_NEAR(glm::length(glm::vec2(way.x, way.z)), RaceTestCourse::kMoveSpeed, 0.01f);
  EXPECT_NEAR(way.x, way.z, 0.01f);
  EXPECT_TRUE(Playing(user, "Run"));
}

TEST_F(GimmickStatesTest, SwimmingIsFasterWithMoreItemsAndFollowsTheUsersPresses) {
  struct Case {
    int32_t items;
    float speed;
  };
  for (const Case& c : {Case{0, 3.0f}, Case{RaceTestCourse::kMaxStock, 5.0f}, Case{10, 4.0f}}) {
    EXPECT_FLOAT_EQ(MovingUser()->GetComponent<SwimMoveState>()->SpeedWith(c.items), c.speed);
  }
  // Placed at x = 5, away from the users the loop above left at the origin.
  auto* user = MovingUser({5, 0, 0});
  user->Model->SetState(GimmickType::Swim);
  EXPECT_TRUE(Playing(user, "Swim"));
  course.vibrations.clear();
  course.FixedSteps(10);
  // Without items the speed is 3, which makes 0.6 units in 0.2 seconds.
  EXPECT_NEAR(At(user).z, 3.0f * 0.2f, 1e-4f);
  EXPECT_EQ(course.vibrations, std::vector<VibrateType>(10, VibrateType::Selection)) << "a buzz every swimming step";
  // Swimming goes on before the first press. It is the release that stops it, so a full press and
  // release is needed here.
  Tap(true);
  Tap(false);
  EXPECT_TRUE(Playing(user, "SwimIdle"));
  const float stopped = At(user).z;
  course.FixedSteps(10);
  EXPECT_FLOAT_EQ(At(user).z, stopped) << "released: floating";
}

TEST_F(GimmickStatesTest, LettingGoOfTheTricycleOrRunningOutPushesBackOrEndsTheRide) {
  auto* user = MovingUser();
  user->Model->SetItemCount(4);
  user->Model->SetState(GimmickType::Tricycle);
  course.FixedSteps(10);
  // The ride goes at 4 units a second, so the rider is at 0.8 here. Letting go puts it back by
  // 0.5, to about 0.3.
  EXPECT_NEAR(At(user).z, 4.0f * 0.2f, 1e-4f);
  const float z = At(user).z;
  Tap(true);
  Tap(false);
  EXPECT_NEAR(At(user).z, z - 0.5f, 1e-3f) << "pushed back before the ride ends";
  EXPECT_EQ(user->Model->CurrentState.Value(), GimmickType::Collect);

  user->Model->SetState(GimmickType::PushWall);
  // One item left still keeps the character at the wall, and only the change to 0 leads back to
  // Collect.
  user->Model->SetItemCount(1);
  EXPECT_EQ(user->Model->CurrentState.Value(), GimmickType::PushWall) << "only 0 items end it";
  user->Model->SetItemCount(0);
  EXPECT_EQ(user->Model->CurrentState.Value(), GimmickType::Collect);
}

TEST_F(GimmickStatesTest, RunningHoldsTheSteeringStraightAhead) {
  auto* rival = course.MakeRival(2, {0, 0, 0});
  rival->Model->SetMove(true);
  // Steers to the side on purpose: Run has to overwrite this with straight ahead, or x would move
  // away from 0.
  rival->Model->SetDirection({-1, 0});
  rival->Model->SetState(GimmickType::Run);
  course.FixedSteps(20);
  EXPECT_EQ(rival->Model->Direction(), glm::vec2(0, 1));
  EXPECT_NEAR(At(rival).z, RaceTestCourse::kMoveSpeed * 0.4f, 1e-3f);
  EXPECT_NEAR(At(rival).x, 0, 1e-4f);
  // Leaving Run does not bring back the sideways steering from before.
  rival->Model->SetState(GimmickType::Collect);
  EXPECT_EQ(rival->Model->Direction(), glm::vec2(0, 1)) << "until the input writes a new one";
}

TEST_F(GimmickStatesTest, AFallenCharacterGetsUpAfterItsDrivenGetUpTime) {
  auto* user = MovingUser();
  user->Model->SetState(GimmickType::FallDown);
  EXPECT_TRUE(Playing(user, "FallDown"));
  course.FixedSteps(45);  // 0.9 s of the 1 s
  user->Model->SetMove(false);
  // Two seconds in which the character is not driven. If they counted, it would have been up long
  // ago.
  course.FixedSteps(100);
  EXPECT_EQ(user->Model->CurrentState.Value(), GimmickType::FallDown) << "time without driving does not count";
  user->Model->SetMove(true);
  // 45 + 4 steps make 0.98 seconds, just short of the get-up time. Two more make 1.02 and pass it.
  course.FixedSteps(4);
  EXPECT_EQ(user->Model->CurrentState.Value(), GimmickType::FallDown);
  course.FixedSteps(2);
  EXPECT_EQ(user->Model->CurrentState.Value(), GimmickType::Collect);
  EXPECT_EQ(user->Model->LastStateChange(), StateChange::GetUp);
  EXPECT_TRUE(Playing(user, "Idle"));
  EXPECT_TRUE(user->GetComponent<engine::CharacterController>()->enabled()) << "back within reach";
}

TEST_F(GimmickStatesTest, EachPressWhilePullingTheVegetableCostsAnItem) {
  auto* user = MovingUser();
  user->Model->SetItemCount(2);
  user->Model->SetState(GimmickType::Vegetable);
  // Three presses with two items: the count goes 2, 1, 0, and the third press must not take it
  // below zero.
  for (int i = 0; i < 3; ++i) {
    Tap(true);
    Tap(false);
  }
  EXPECT_EQ(user->Model->ItemCount(), 0);
}

TEST_F(GimmickStatesTest, ThePunchPlaysOnceOnLayerOneWhileTheLegsRun) {
  auto* user = MovingUser();
  auto* animator = user->GetComponentInChildren<engine::Animator>();
  user->Model->SetDirection({0, 1});
  user->Model->SetState(GimmickType::BreakWall);
  // Entering the state does not raise the layer at once. The weight comes up in the frames that
  // follow.
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0);
  course.Step(2);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1);
  course.Step(2);
  EXPECT_TRUE(Playing(user, "Punch", 1));
  // Layer 0 keeps its own animation, so the legs go on running under the punch.
  EXPECT_TRUE(Playing(user, "Run"));
  course.Step(10);  // the 0.1 s punch has played through
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0);
}

TEST_F(GimmickStatesTest, WeightAndDanceFaceTheCameraTheOthersFaceDownTheCourse) {
  struct Case {
    GimmickType kind;
    float forwardZ;
  };
  for (const Case& c : {Case{GimmickType::Weight, -1}, Case{GimmickType::Dance, -1}, Case{GimmickType::Swim, 1},
                        Case{GimmickType::Vegetable, 1}, Case{GimmickType::Run, 1}, Case{GimmickType::Tricycle, 1}}) {
    auto* user = MovingUser();
    // Turned sideways first, so forward z is 0 and the expected -1 or 1 can only come from
    // entering the state.
    user->transform()->SetEulerAngles({0, 90, 0});
    user->Model->SetItemCount(3);
    user->Model->SetState(c.kind);
    EXPECT_NEAR(user->transform()->forward().z, c.forwardZ, 1e-5f) << GimmickTypeName(c.kind);
  }
}

}  // namespace
