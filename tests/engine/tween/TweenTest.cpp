/*
 * Checks the life of a tween from creation to its end, along with the kinds of value it can drive.
 * A test starts tweens on objects in the fixture's scene, steps the runtime by fixed frames and
 * reads back positions, callbacks and handle state. Most expected values follow from elapsed time
 * put through the ease, so tests that want plain proportions set Ease::Linear. Tweens advance late
 * in the frame, after updates and routines, which decides when a new tween first moves and when a
 * waiting routine wakes.
 */
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "TweenTestSupport.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/tween/Easing.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

using tween::Ease;

TEST_F(TweenTest, ATweenEasesOutQuadByDefault) {
  tween::DOMoveX(Moved(), 10, 1);
  StepSeconds(0.5);
  EXPECT_NEAR(X(), 7.5f, 1e-4) << "out quad: 1 - (1 - t)^2";
}

TEST_F(TweenTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number, so the eases have to stay contiguous between Linear and InOutBounce
  // to be covered.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    const auto ease = static_cast<Ease>(e);
    EXPECT_NEAR(tween::Easing::Evaluate(ease, 0), 0, 1e-5) << e;
    EXPECT_NEAR(tween::Easing::Evaluate(ease, 1), 1, 1e-5) << e;
    // Just before the end the value must already be close to 1, which catches a curve that only
    // jumps there at t = 1.
    EXPECT_NEAR(tween::Easing::Evaluate(ease, 0.999f), 1, 0.05) << e;
  }
  EXPECT_GT(tween::Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f) << "out back overshoots";
  // The first half of in-out quad is 2 * t^2, so 0.25 gives 0.125. Out cubic is 1 - (1 - t)^3, so
  // 0.5 gives 0.875.
  EXPECT_NEAR(tween::Easing::Evaluate(Ease::InOutQuad, 0.25f), 0.125f, 1e-6);
  EXPECT_NEAR(tween::Easing::Evaluate(Ease::OutCubic, 0.5f), 0.875f, 1e-6);
}

TEST_F(TweenTest, ACompletedTweenRunsItsCallbacksInOrderAndFreesItself) {
  std::vector<std::string> calls;
  auto move = tween::DOMove(Moved(), {0, 0, 4}, 1)
                  .OnUpdate([&] { calls.push_back("update"); })
                  .OnComplete([&] { calls.push_back("complete"); })
                  .OnKill([&] { calls.push_back("kill"); });
  EXPECT_EQ(tween::ActiveTweenCount(), 1u);
  StepSeconds(1);
  EXPECT_EQ(Moved().position(), glm::vec3(0, 0, 4));
  // One second is four quarter-second frames, hence four updates. The last frame still reports its
  // update before complete, and kill comes last.
  EXPECT_EQ(calls, (std::vector<std::string>{"update", "update", "update", "update", "complete", "kill"}));
  EXPECT_EQ(tween::ActiveTweenCount(), 0u);
  EXPECT_FALSE(move.IsActive());
  EXPECT_TRUE(move.IsComplete());
  EXPECT_EQ(move.core(), nullptr) << "nothing holds the finished tween any more";
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndMinusOneIsEndless) {
  auto* other = engine::GameObject::Create("Other");
  auto* endless = engine::GameObject::Create("Endless");
  auto restart = tween::DOMoveX(Moved(), 10, 1).SetEase(Ease::Linear).SetLoops(2, tween::LoopType::Restart);
  tween::DOMoveX(*other->transform(), 10, 1).SetEase(Ease::Linear).SetLoops(2, tween::LoopType::Yoyo);
  auto forever = tween::DOMoveX(*endless->transform(), 10, 1).SetEase(Ease::Linear).SetLoops(-1, tween::LoopType::Yoyo);
  // Both finite tweens are a quarter into their second loop: restart is at 2.5 again, while yoyo
  // has come back from 10 to 7.5.
  StepSeconds(1.25);
  EXPECT_NEAR(X(), 2.5f, 1e-4) << "a restart loop plays from the start again";
  EXPECT_NEAR(other->transform()->position().x, 7.5f, 1e-4) << "a yoyo loop plays backward";
  StepSeconds(0.75);
  EXPECT_NEAR(X(), 10, 1e-4);
  EXPECT_NEAR(other->transform()->position().x, 0, 1e-4) << "two yoyo loops end where they began";
  EXPECT_FALSE(restart.IsActive());
  StepSeconds(98.5);
  EXPECT_TRUE(forever.IsActive());
  EXPECT_NEAR(endless->transform()->position().x, 5, 1e-3) << "100.5 s: half-way back in loop 101";
}

TEST_F(TweenTest, DelayAndUnscaledTime) {
  auto* paused = engine::GameObject::Create("Paused");
  tween::DOMoveX(Moved(), 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  tween::DOMoveX(*paused->transform(), 10, 1).SetEase(Ease::Linear).SetUpdate(true);
  // After the delay of 0.5 the first tween has run for 0.25 of its second, which puts it at 2.5.
  StepSeconds(0.75);
  EXPECT_NEAR(X(), 2.5f, 1e-4) << "starts after its delay";
  engine::Time::SetTimeScale(0);
  StepSeconds(0.25);
  EXPECT_NEAR(X(), 2.5f, 1e-4) << "scaled time stands still";
  EXPECT_NEAR(paused->transform()->position().x, 10, 1e-4) << "unscaled time runs on";
  // The time scale is set through a static call and not on this test's runtime, so it is put back
  // before the test ends.
  engine::Time::SetTimeScale(1);
}

TEST_F(TweenTest, StartValuesAreTakenWhenTheTweenStartsNotWhenItIsMade) {
  tween::DOMoveX(Moved(), 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Moved().SetPosition({6, 0, 0});  // moved during the delay
  // Half a second of delay and half of movement: from 6, half of the remaining 4 gives 8. A start
  // value taken at creation would give 5.
  StepSeconds(1);
  EXPECT_NEAR(X(), 8, 1e-4);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameStartsCountingAtItsEnd) {
  // Starts a tween from inside Update, in the first frame only, so the tween is born in the middle
  // of a running frame.
  class Starter : public engine::Behaviour {
   public:
    explicit Starter(engine::Transform& t) : target(t) {}
    engine::Transform& target;

   protected:
    void Update() override {
      if (engine::Time::frameCount() == 1) tween::DOMoveX(target, 10, 1).SetEase(Ease::Linear);
    }
  };
  mover->AddComponent<Starter>(Moved());
  // The frame that creates the tween does not count towards it. The next frame is its first
  // quarter, which gives 2.5.
  runtime.Step(0.25);
  EXPECT_EQ(X(), 0);
  runtime.Step(0.25);
  EXPECT_NEAR(X(), 2.5f, 1e-4);
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
  auto* completed = engine::GameObject::Create("Completed");
  std::vector<std::string> calls;
  auto stopped = tween::DOMoveX(Moved(), 10, 1).SetEase(Ease::Linear).OnComplete([&] { calls.push_back("stopped"); });
  auto finished = tween::DOMoveX(*completed->transform(), 10, 1).OnComplete([&] { calls.push_back("finished"); });
  StepSeconds(0.5);
  stopped.Kill();
  // Passing true moves the value to its end and runs OnComplete. The plain Kill above leaves x at
  // 5 and skips OnComplete.
  finished.Kill(true);
  StepSeconds(0.5);
  EXPECT_NEAR(X(), 5, 1e-4);
  EXPECT_EQ(completed->transform()->position().x, 10);
  EXPECT_EQ(calls, (std::vector<std::string>{"finished"}));
  EXPECT_TRUE(stopped.IsKilled());
  EXPECT_EQ(tween::ActiveTweenCount(), 0u);
  EXPECT_EQ(tween::Kill(mover), 0) << "nothing left to kill";
}

TEST_F(TweenTest, KillingByTargetStopsEveryTweenOfThatTransform) {
  tween::DOMoveX(Moved(), 10, 1);
  tween::DOScale(Moved(), 2, 1);
  // Kill returns how many tweens it stopped. No frame has run yet, so position and scale must
  // still have their initial values.
  EXPECT_EQ(tween::Kill(&Moved()), 2);
  StepSeconds(1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(Moved().localScale(), glm::vec3(1));
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsSafely) {
  bool killed = false;
  auto move = tween::DOMoveX(Moved(), 10, 1).OnKill([&] { killed = true; });
  StepSeconds(0.25);
  // From here on the test asks the handle and the flag, not Moved(), because that would go through
  // the destroyed object.
  engine::Object::Destroy(mover);
  StepSeconds(0.5);
  EXPECT_TRUE(killed);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(move.IsComplete());
  EXPECT_EQ(tween::ActiveTweenCount(), 0u);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedOnceAndStopsItsTween) {
  auto move = tween::DOMoveX(Moved(), 10, 1).OnUpdate([] { throw std::runtime_error("broken update"); });
  // Four frames pass but the message is counted once, so the tween must end at the first throw and
  // not fail again in each frame.
  StepSeconds(1);
  EXPECT_EQ(log.Count("broken update"), 1);
  EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, JumpMovesStraightWhileRisingAndFallingOncePerJump) {
  tween::DOJump(Moved(), {8, 0, 4}, 2, 1, 1);
  StepSeconds(0.5);
  // The default ease: half the time is three quarters of the way.
  EXPECT_NEAR(Moved().position().x, 6, 1e-4);
  EXPECT_NEAR(Moved().position().z, 3, 1e-4);
  // The arc is height * 4 * t * (1 - t) on the eased t. With a height of 2 and t = 0.75 that is
  // 1.5.
  EXPECT_NEAR(Moved().position().y, 2 * 4 * 0.75f * 0.25f, 1e-4);
  StepSeconds(0.5);
  EXPECT_EQ(Moved().position(), glm::vec3(8, 0, 4));

  auto* twice = engine::GameObject::Create("Twice");
  std::vector<float> heights;
  // The landing height of 1 is reached linearly while the two arcs of height 3 are added on top.
  // At a quarter of the time that gives 0.25 + 3, and between the jumps just 0.5.
  tween::DOJump(*twice->transform(), {0, 1, 0}, 3, 2, 1).SetEase(Ease::Linear).OnUpdate([&] {
    heights.push_back(twice->transform()->position().y);
  });
  StepSeconds(1);
  // Quarter steps of two jumps: top of the first, between them, top of the second, landed.
  ASSERT_EQ(heights.size(), 4u);
  EXPECT_NEAR(heights[0], 0.25f + 3, 1e-4);
  EXPECT_NEAR(heights[1], 0.5f, 1e-4);
  EXPECT_NEAR(heights[2], 0.75f + 3, 1e-4);
  EXPECT_NEAR(heights[3], 1, 1e-4);
}

TEST_F(TweenTest, RotateFastTakesTheShortWayAndBeyond360TurnsFully) {
  auto* spinner = engine::GameObject::Create("Spinner");
  tween::DORotate(Moved(), {0, 360, 0}, 1).SetEase(Ease::Linear);
  tween::DORotate(*spinner->transform(), {0, 720, 0}, 1, tween::RotateMode::FastBeyond360).SetEase(Ease::Linear);
  StepSeconds(0.25);
  EXPECT_NEAR(glm::angle(Moved().rotation()), 0, 1e-3) << "360 is where it already is";
  const glm::vec3 forward = spinner->transform()->forward();
  EXPECT_NEAR(forward.z, -1, 1e-4) << "a quarter of two turns is half a turn";
  StepSeconds(0.75);
  EXPECT_NEAR(spinner->transform()->forward().z, 1, 1e-4);
}

TEST_F(TweenTest, EulerAnglesRoundTripInTheTransformConvention) {
  const std::vector<glm::vec3> cases = {{0, 0, 0}, {30, 45, 60}, {10, 200, 350}, {0, 270, 0}, {80, 10, 5}};
  for (const glm::vec3& degrees : cases) {
    const glm::quat q = engine::Transform::EulerToRotation(degrees);
    const glm::quat back = engine::Transform::EulerToRotation(tween::EulerAnglesOf(q));
    // A quaternion and its negative are the same rotation, so the absolute dot product is
    // compared. The angles themselves may come back as a different triple with the same effect.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1, 1e-5) << degrees.x << "," << degrees.y << "," << degrees.z;
  }
  // Here the angle itself is checked: it comes back as 270 and not as -90.
  EXPECT_NEAR(tween::EulerAnglesOf(engine::Transform::EulerToRotation({0, 270, 0})).y, 270, 1e-3);
}

TEST_F(TweenTest, FadesAndGenericValuesGoThroughTheirSetters) {
  auto material = std::make_shared<engine::Material>("Glass");
  float alpha = 1;
  tween::DOFade([&] { return alpha; }, [&](float a) { alpha = a; }, 0, 1).SetEase(Ease::Linear);
  // This fade takes the material as a shared pointer, so the test can drop its own reference while
  // the tween is still running.
  tween::DOFade(material, 0.5f, 1).SetEase(Ease::Linear);
  std::vector<float> seen;
  // No ease is set, yet the values are linear: a quarter and a half of the way from 2 to 4 are 2.5
  // and 3. Out quad would start with 2.875.
  tween::Virtual(2, 4, 1, [&](float v) { seen.push_back(v); });
  StepSeconds(0.5);
  EXPECT_NEAR(alpha, 0.5f, 1e-4);
  EXPECT_NEAR(material->alpha(), 0.75f, 1e-4);
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 3.0f}));
  material.reset();
  StepSeconds(0.5);  // the material has gone: the fade has nothing to touch
  EXPECT_NEAR(alpha, 0, 1e-4);
}

TEST_F(TweenTest, ARoutineWaitsForCompletionOrKill) {
  class Waiter : public engine::Behaviour {};
  auto* waiter = mover->AddComponent<Waiter>();
  int resumed = 0;
  auto move = tween::DOMoveX(Moved(), 10, 1);
  // The lambda captures nothing and gets its state as parameters. Parameters are copied into the
  // coroutine frame, while captures would stay in the lambda object. The counter is still a
  // reference, so resumed has to outlive the routine.
  auto body = [](tween::Tween t, int& done) -> engine::Routine {
    co_await t.WaitForCompletion();
    ++done;
  };
  waiter->StartRoutine(body(move, resumed));
  StepSeconds(1);
  EXPECT_EQ(resumed, 0) << "completed in the tween phase, after this frame's routines";
  runtime.Step(0.25);
  EXPECT_EQ(resumed, 1);

  auto endless = tween::DOMoveX(Moved(), 0, 1).SetLoops(-1);
  waiter->StartRoutine(body(endless, resumed));
  StepSeconds(2);
  // An endless tween never completes, so the kill is what releases the waiting routine. It resumes
  // when routines run in the next frame.
  endless.Kill();
  runtime.Step(0.25);
  EXPECT_EQ(resumed, 2);
}

}  // namespace

namespace {

TEST_F(TweenTest, UiTweensMoveAnchorsAndFadeCanvasGroups) {
  auto* panel = mover->AddComponent<engine::RectTransform>();
  auto* group = mover->AddComponent<engine::CanvasGroup>();
  tween::DOAnchorPos(*panel, {100, -50}, 1).SetEase(tween::Ease::Linear);
  tween::DOFade(*group, 0, 1).SetEase(tween::Ease::Linear);
  StepSeconds(0.5);
  // Half of a linear second takes the anchor from the origin to half of (100, -50).
  EXPECT_EQ(panel->anchoredPosition(), glm::vec2(50, -25));
  EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
}

}  // namespace
