/*
 * Checks in which frame a wait on an animator layer lets its routine go on, and how BaseAnimator
 * builds a callback on such a play-through. The fixture starts a small routine that awaits the
 * layer and stores the frame number of its release. Tests step the runtime in fixed slices and
 * compare that number with the one worked out from the state lengths.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/popups/BaseAnimator.h"
#include "game/popups/WaitForAnimation.h"
#include "support/LogCapture.h"

namespace {

using State = engine::AnimatorController::State;

class WaitForAnimationTest : public ::testing::Test {
 protected:
  WaitForAnimationTest() {
    // Idle is the state the animator is in before any Play call, which the looping test relies on.
    controller->AddState(0, State("Idle", 1, true));
    controller->AddState(0, State("Show", 0.5f));
    animator = host->AddComponent<engine::Animator>(controller);
    player = host->AddComponent<BaseAnimator>();
  }
  // Waits on layer 0 from now, counting the frame it is released in.
  void StartWaiting() {
    // The animator and the result go in as parameters because a coroutine keeps those in its own
    // frame. Captures would live in the temporary lambda, which is gone once this statement ends.
    player->StartRoutine([](engine::Animator* a, int64_t& at) -> engine::Routine {
      co_await WaitForAnimation(a, 0);
      at = engine::Time::frameCount();
    }(animator, releasedAt));
  }
  void Frames(int n) {
    // 0.125 is exact in binary, so sums carry no rounding error: "Show" takes exactly 4 frames and
    // one "Idle" loop 8.
    for (int i = 0; i < n; ++i) runtime.Step(0.125);
  }

  LogCapture log;
  engine::Runtime runtime;
  std::shared_ptr<engine::AnimatorController> controller = std::make_shared<engine::AnimatorController>("Popup");
  engine::GameObject* host = engine::GameObject::Create("Popup");
  engine::Animator* animator = nullptr;
  BaseAnimator* player = nullptr;
  // Stays -1 while the wait is still holding the routine.
  int64_t releasedAt = -1;
};

TEST_F(WaitForAnimationTest, ReleasesOnceTheStateHasPlayedThrough) {
  animator->Play("Show", 0, 0);
  StartWaiting();
  Frames(3);
  EXPECT_EQ(releasedAt, -1) << "0.375 of 0.5 s played";
  Frames(2);
  // The animator reaches 1 in frame 4; the wait sees it at frame 5's check, before that
  // frame's animator update.
  EXPECT_EQ(releasedAt, 5);
}

TEST_F(WaitForAnimationTest, ReleasesWhenTheAnimatorMovesToAnotherState) {
  animator->Play("Show", 0, 0);
  StartWaiting();
  Frames(1);
  // "Show" is only a quarter played here, so a release in frame 2 can only come from the change of
  // state.
  animator->Play("Idle");
  Frames(1);
  EXPECT_EQ(releasedAt, 2);
}

TEST_F(WaitForAnimationTest, AWaitOnALoopingStateEndsAfterItsFirstLoop) {
  StartWaiting();  // Idle loops for a second
  // Eight frames bring the loop to exactly 1.0 s, but the wait checks before the animator update
  // and so sees it in frame 9.
  Frames(8);
  EXPECT_EQ(releasedAt, -1);
  Frames(1);
  EXPECT_EQ(releasedAt, 9);
}

TEST_F(WaitForAnimationTest, NothingToWaitForReleasesAtOnce) {
  EXPECT_FALSE(WaitForAnimation(nullptr, 0).keepWaiting());
  EXPECT_FALSE(WaitForAnimation(animator, 3).keepWaiting()) << "a layer that does not exist";
  WaitForAnimation wait(animator, 0);
  EXPECT_TRUE(wait.keepWaiting());
  engine::Object::Destroy(host);
  Frames(1);
  EXPECT_FALSE(wait.keepWaiting()) << "the animator has gone";
}

TEST_F(WaitForAnimationTest, PlayCoroutineRunsTheCallbackAfterThePlayThrough) {
  int64_t calledAt = -1;
  player->Play("Show", [&] { calledAt = engine::Time::frameCount(); });
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Show"));
  Frames(5);
  // The same frame as the plain wait on "Show" in the first test.
  EXPECT_EQ(calledAt, 5);
  player->SkipAnimation("Idle");
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 1);
  EXPECT_EQ(player->GetCurrentNameHash(), engine::AnimatorController::StringToHash("Base Layer.Idle"));
}

TEST(BaseAnimatorWithoutAnimator, StillRunsTheCallbackSoADialogCanClose) {
  LogCapture log;
  engine::Runtime runtime;
  auto* player = engine::GameObject::Create("Bare")->AddComponent<BaseAnimator>();
  bool called = false;
  player->Play("Show", [&] { called = true; });
  // No frame has been stepped, so the callback must have run inside Play itself.
  EXPECT_TRUE(called);
  EXPECT_TRUE(log.Contains("Animator"));
  EXPECT_EQ(player->GetCurrentNameHash(), 0);
}

}  // namespace
