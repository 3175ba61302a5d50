/*
 * Checks how an Animator enters, advances and leaves the states of an AnimatorController. The
 * fixture builds one controller with two layers; each test attaches at least one animator to it,
 * moves time by stepping the runtime and reads the state info back. Frames default to a quarter of
 * a second, which floating point holds exactly, so the expected times are round numbers. Play acts
 * at once, while a trigger and the passing of time need a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/LogCapture.h"

namespace {

using engine::AnimatorController;
using engine::PropertyCurve;
using State = engine::AnimatorController::State;

// Records what the states it is attached to hear.
class Recorder : public engine::StateMachineBehaviour {
 public:
  // The log is held by reference because the recorders are made by factories given to the
  // controller, so a test reads the entries from its own vector.
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}
  void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& s, int) override {
    log_.push_back(std::string("enter ") + (s.IsName("Run") ? "Run" : s.IsName("Idle") ? "Idle" : "?"));
  }
  void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& s, int) override {
    log_.push_back(std::string("exit ") + (s.IsName("Run") ? "Run" : s.IsName("Idle") ? "Idle" : "?"));
  }

 private:
  std::vector<std::string>& log_;
};

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    controller->AddState(0, State("Idle", 1, true));
    controller->AddState(0, State("Run", 0.5f, true).WithSpeedParameter("RunSpeed"));
    // Punch names Idle as its successor. Grow neither loops nor has a successor, so it stays on
    // its last frame.
    controller->AddState(0, State("Punch", 1).Then("Idle"));
    controller->AddState(0, State("Grow", 1).WithCurve(PropertyCurve::LocalScale(0.8f, 1.0f)));
    controller->AddFloat("RunSpeed", 1);
    controller->AddTrigger("Hit", "Punch");
    // Layer 0 exists without being added, so this call returns index 1. The layer begins with
    // weight 0 and has no effect on the pose until a test raises it.
    const int arms = controller->AddLayer("Arms", 0);
    controller->AddState(arms, State("Wave", 2, true));
  }
  engine::Animator* NewAnimator() {
    return engine::GameObject::Create("Body")->AddComponent<engine::Animator>(controller);
  }
  void Frames(int n, double frame = 0.25) {
    for (int i = 0; i < n; ++i) runtime.Step(frame);
  }

  LogCapture log;
  engine::Runtime runtime;
  std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>("Body");
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndPlaysAtOnce) {
  auto* animator = NewAnimator();
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Base Layer.Idle"));
  animator->Play("Run", 0, 0.5f);
  const auto info = animator->GetCurrentStateInfo(0);
  EXPECT_TRUE(info.IsName("Run"));
  EXPECT_EQ(info.shortNameHash, AnimatorController::StringToHash("Run"));
  // The full path is the layer's name, a dot and the state's name, so its hash differs from that
  // of the short name.
  EXPECT_EQ(info.fullPathHash, AnimatorController::StringToHash("Base Layer.Run"));
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(info.length, 0.5f);
}

TEST_F(AnimatorTest, NormalisedTimeGrowsByLengthSpeedAndParameter) {
  auto* animator = NewAnimator();
  animator->Play("Run", 0, 0);
  Frames(1);
  // One frame adds 0.25 s / 0.5 s = 0.5 of a cycle while RunSpeed has its initial value of 1.
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f);
  animator->SetFloat("RunSpeed", 2);
  Frames(1);
  // With RunSpeed at 2 the same frame adds 0.25 * 2 / 0.5 = 1, so 0.5 becomes 1.5. The whole part
  // tells how many loops are complete.
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 1.5f) << "loops go on past 1";
  animator->speed = 0;
  Frames(4);
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 1.5f);
}

TEST_F(AnimatorTest, PlayingTheCurrentStateWithoutATimeKeepsItGoing) {
  auto* animator = NewAnimator();
  animator->Play("Run");
  Frames(1);
  // Without a start time, Play leaves a state that is already current alone, so repeated calls
  // don't hold it at its beginning. An explicit time of 0 does restart it.
  animator->Play("Run");
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f);
  animator->Play("Run", 0, 0);
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0);
}

TEST_F(AnimatorTest, ATriggerStartsItsStateAtTheNextUpdateAndAFinishedStateMovesOn) {
  auto* animator = NewAnimator();
  animator->SetTrigger("Hit");
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));
  Frames(1);
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Punch"));
  EXPECT_FALSE(animator->IsTriggerSet("Hit")) << "a trigger is used up";
  // The frame that used up the trigger already moved Punch on by 0.25 s, so three more frames
  // complete its length of 1 s.
  Frames(3);
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle")) << "Punch goes back to Idle when done";
}

TEST_F(AnimatorTest, AStateThatDoesNotLoopHoldsItsLastFrame) {
  auto* animator = NewAnimator();
  animator->Play("Grow", 0, 0);
  EXPECT_FLOAT_EQ(animator->transform()->localScale().x, 0.8f) << "curves apply as soon as it plays";
  // Two frames reach the middle of the curve, 0.8 + 0.5 * 0.2 = 0.9. Four more bring the
  // normalised time to 1.5, past the end, where the scale stays at 1.0.
  Frames(2);
  EXPECT_FLOAT_EQ(animator->transform()->localScale().x, 0.9f);
  Frames(4);
  EXPECT_GT(animator->GetCurrentStateInfo(0).normalizedTime, 1.0f);
  EXPECT_FLOAT_EQ(animator->transform()->localScale().x, 1.0f);
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Grow"));
}

TEST_F(AnimatorTest, BehavioursHearExitBeforeEnter) {
  std::vector<std::string> heard;
  // The behaviours must be registered before the animator is created, because entering the default
  // state is reported during creation. No frame is stepped here: Play sends its callbacks before
  // it returns.
  controller->AddBehaviour(0, "Idle", [&] { return std::make_unique<Recorder>(heard); });
  controller->AddBehaviour(0, "Run", [&] { return std::make_unique<Recorder>(heard); });
  auto* animator = NewAnimator();
  animator->Play("Run");
  animator->Play("Idle");
  EXPECT_EQ(heard, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Run", "exit Run", "enter Idle"}));
  EXPECT_NE(animator->GetBehaviour<Recorder>(), nullptr);
}

TEST_F(AnimatorTest, LayersHaveWeightsAndTheirOwnStates) {
  auto* animator = NewAnimator();
  const int arms = animator->GetLayerIndex("Arms");
  EXPECT_EQ(arms, 1);
  EXPECT_EQ(animator->GetLayerWeight(arms), 0);
  animator->SetLayerWeight(arms, 0.7f);
  // Play gets no layer here and finds the one that has the state, so layer 0 stays in Idle.
  animator->Play("Wave");
  EXPECT_TRUE(animator->GetCurrentStateInfo(arms).IsName("Wave"));
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));
  const engine::BodyPose pose = animator->CurrentBodyPose();
  EXPECT_EQ(pose.stateName, "Idle");
  EXPECT_EQ(pose.overlayState, "Wave");
  EXPECT_FLOAT_EQ(pose.overlayWeight, 0.7f);
}

TEST_F(AnimatorTest, UnscaledAnimatorsPlayWhileTheGameIsPaused) {
  auto* paused = NewAnimator();
  auto* running = NewAnimator();
  running->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  // A time scale of 0 makes the scaled frame 0 s long, while the unscaled one keeps its 0.25 s.
  // The scale is static state, so the test sets it back to 1 at its end.
  engine::Time::SetTimeScale(0);
  Frames(1);
  EXPECT_FLOAT_EQ(paused->GetCurrentStateInfo(0).normalizedTime, 0);
  EXPECT_FLOAT_EQ(running->GetCurrentStateInfo(0).normalizedTime, 0.25f);
  engine::Time::SetTimeScale(1);
}

TEST_F(AnimatorTest, UnknownStatesAndParametersAreReportedAndChangeNothing) {
  auto* animator = NewAnimator();
  animator->Play("Fly");
  animator->SetFloat("Altitude", 3);
  EXPECT_TRUE(log.Contains("state 'Fly' could not be found"));
  EXPECT_TRUE(log.Contains("parameter 'Altitude' does not exist"));
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));
  // A layer index out of range gives an info that reports itself as not valid, so callers can test
  // for it.
  EXPECT_FALSE(animator->GetCurrentStateInfo(5).valid());
}

TEST_F(AnimatorTest, AnInactiveAnimatorDoesNotAdvance) {
  auto* animator = NewAnimator();
  animator->gameObject()->SetActive(false);
  Frames(2);
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0);
  animator->gameObject()->SetActive(true);
  // Time spent inactive is not made up for: the two skipped frames are lost, and the result is
  // 0.25, not 0.75.
  Frames(1);
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.25f);
}

}  // namespace
