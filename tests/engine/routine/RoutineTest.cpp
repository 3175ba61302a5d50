/*
 * Drives coroutine routines and delayed calls through a real Runtime, one Step per frame, and
 * checks in which frame each one resumes. A routine runs at once up to its first wait; after that
 * only Step moves it on, so the tests record frame numbers or step names and compare them at the
 * end. Stopping, deactivation, destruction and exceptions are covered too, with the log capture
 * showing what was reported.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/routine/Wait.h"
#include "support/LogCapture.h"

namespace {

// Lets a test run code inside a frame's Update. The check matters because calling an empty
// std::function throws, and most tests leave onUpdate unset.
class Host : public engine::Behaviour {
 public:
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

class Routines : public ::testing::Test {
 protected:
  Host* NewHost() { return engine::GameObject::Create("Host")->AddComponent<Host>(); }
  // Members are destroyed in reverse order, so the runtime goes first, while the log and the
  // vector that routines hold by reference still exist.
  LogCapture log;
  std::vector<int64_t> resumedAt;
  engine::Runtime runtime;
};

// Waits once, then records the frame it resumed in. The awaiter is taken by value so that it lives
// in the coroutine frame across the suspension; the vector is only referenced and must outlive the
// routine.
engine::Routine MarkAfter(engine::Wait::Awaiter wait, std::vector<int64_t>& resumedAt) {
  co_await std::move(wait);
  resumedAt.push_back(engine::Time::frameCount());
}

TEST_F(Routines, StartingRunsTheBodyAtOnceAndAnyWaitResumesOnALaterFrame) {
  int progress = 0;
  // The lambda is kept in a named variable because a coroutine reaches its captures through the
  // closure object, which must still exist whenever the body resumes.
  auto body = [&]() -> engine::Routine {
    progress = 1;
    co_await engine::Wait::NextFrame();
    progress = 2;
    // A wait of zero seconds still costs one frame, as does the condition below that is true from
    // the start. Three waits therefore need three steps.
    co_await engine::Wait::Seconds(0);
    progress = 3;
    auto alwaysTrue = engine::Wait::Until([] { return true; });
    co_await alwaysTrue;
    progress = 4;
  };
  auto handle = NewHost()->StartRoutine(body());
  EXPECT_EQ(progress, 1);
  runtime.Step(0.1);
  EXPECT_EQ(progress, 2);
  runtime.Step(0.1);
  EXPECT_EQ(progress, 3);
  runtime.Step(0.1);
  EXPECT_EQ(progress, 4);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, SecondsAreCountedInGameTimeFromTheEndOfTheFrameTheWaitBeganIn) {
  Host* host = NewHost();
  // Starting from Update puts the start of the wait inside frame 1. The frame check keeps later
  // updates from starting more routines.
  host->onUpdate = [&] {
    if (engine::Time::frameCount() == 1) host->StartRoutine(MarkAfter(engine::Wait::Seconds(0.25), resumedAt));
  };
  for (int i = 0; i < 5; ++i) runtime.Step(0.1);
  // Began in frame 1 (game time 0.1): due at 0.35, reached in frame 4 (0.4), not frame 3 (0.3).
  EXPECT_EQ(resumedAt, (std::vector<int64_t>{4}));
}

TEST_F(Routines, TimeScaleZeroFreezesSecondsButNotRealtimeWaits) {
  Host* host = NewHost();
  std::vector<int64_t> realtimeAt;
  host->StartRoutine(MarkAfter(engine::Wait::Seconds(0.05), resumedAt));
  host->StartRoutine(MarkAfter(engine::Wait::SecondsRealtime(0.25), realtimeAt));
  // The scale is zero before the first step, so game time stays at 0 for 100 frames. The realtime
  // wait goes on counting the step lengths: 0.1, 0.2, then 0.3, which passes 0.25 in frame 3.
  engine::Time::SetTimeScale(0);
  for (int i = 0; i < 100; ++i) runtime.Step(0.1);
  EXPECT_TRUE(resumedAt.empty());
  EXPECT_EQ(realtimeAt, (std::vector<int64_t>{3}));
  engine::Time::SetTimeScale(1);
  // One unfrozen step adds 0.1 of game time, enough for the 0.05 wait, so it ends in frame 101.
  runtime.Step(0.1);
  EXPECT_EQ(resumedAt, (std::vector<int64_t>{101}));
}

TEST_F(Routines, ConditionsAreCheckedOncePerFrame) {
  int checks = 0;
  bool open = false;
  std::vector<int64_t> whileAt;
  Host* host = NewHost();
  host->StartRoutine(MarkAfter(engine::Wait::Until([&] {
                                 ++checks;
                                 return open;
                               }),
                               resumedAt));
  host->StartRoutine(MarkAfter(engine::Wait::While([&] { return !open; }), whileAt));
  runtime.Step(0.1);
  runtime.Step(0.1);
  // Two steps give two checks, so starting the routine does not evaluate the condition; otherwise
  // the count would be 3.
  EXPECT_EQ(checks, 2);
  open = true;
  runtime.Step(0.1);
  EXPECT_EQ(resumedAt, (std::vector<int64_t>{3}));
  EXPECT_EQ(whileAt, (std::vector<int64_t>{3}));
}

TEST_F(Routines, NestedRoutinesRunInsideTheirCaller) {
  std::vector<std::string> steps;
  auto inner = [&]() -> engine::Routine {
    steps.push_back("inner.begin");
    co_await engine::Wait::NextFrame();
    steps.push_back("inner.end");
  };
  auto outer = [&]() -> engine::Routine {
    steps.push_back("outer.begin");
    co_await inner();
    steps.push_back("outer.after");
    co_await inner();
    steps.push_back("outer.end");
  };
  auto handle = NewHost()->StartRoutine(outer());
  EXPECT_EQ(steps, (std::vector<std::string>{"outer.begin", "inner.begin"}));
  runtime.Step(0.1);
  // When the first inner routine ends, the outer one continues in the same frame and starts the
  // second at once. Nesting adds no frames: two NextFrame waits take two steps.
  runtime.Step(0.1);
  EXPECT_EQ(steps, (std::vector<std::string>{"outer.begin", "inner.begin", "inner.end", "outer.after", "inner.begin",
                                             "inner.end", "outer.end"}));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, StopEndsARoutineAndItsNestedOnes) {
  int innerSteps = 0;
  auto inner = [&]() -> engine::Routine {
    while (true) {
      co_await engine::Wait::NextFrame();
      ++innerSteps;
    }
  };
  auto outer = [&]() -> engine::Routine { co_await inner(); };
  Host* host = NewHost();
  auto handle = host->StartRoutine(outer());
  runtime.Step(0.1);
  // Only the outer handle is stopped, while the inner routine is the one waiting. The inner loop
  // has no exit of its own, so a count still at 1 after another step shows it was stopped as well.
  host->StopRoutine(handle);
  runtime.Step(0.1);
  EXPECT_EQ(innerSteps, 1);
  EXPECT_EQ(runtime.routines().runningCount(), 0u);
}

TEST_F(Routines, ARoutineMayStopItselfOrDeactivateItsObject) {
  Host* host = NewHost();
  int after = 0;
  auto selfStopping = [&]() -> engine::Routine {
    co_await engine::Wait::NextFrame();
    // The routine is executing when its object is deactivated, so it cannot be cut off here: it
    // keeps running until it next suspends and is not resumed from there.
    host->gameObject()->SetActive(false);
    ++after;  // goes on to its next wait, then ends
    co_await engine::Wait::NextFrame();
    ++after;
  };
  host->StartRoutine(selfStopping());
  runtime.Step(0.1);
  runtime.Step(0.1);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(runtime.routines().runningCount(), 0u);
}

TEST_F(Routines, AnExceptionEndsTheRoutineAndIsLoggedOnceEvenFromANestedOne) {
  int after = 0;
  auto thrower = []() -> engine::Routine {
    co_await engine::Wait::NextFrame();
    throw std::runtime_error("routine exploded");
  };
  // The outer routine has no handler, so the exception leaves the nested one at the co_await,
  // passes through here and skips the increment. It is reported once for the whole chain, not once
  // per level.
  auto outer = [&]() -> engine::Routine {
    co_await thrower();
    ++after;
  };
  Host* host = NewHost();
  host->StartRoutine(outer());
  host->StartRoutine(MarkAfter(engine::Wait::NextFrame(), resumedAt));
  runtime.Step(0.1);
  runtime.Step(0.1);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(log.Count("routine exploded"), 1);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Exception), 1);
  EXPECT_EQ(resumedAt, (std::vector<int64_t>{1})) << "the other routine was not disturbed";
  EXPECT_EQ(runtime.routines().runningCount(), 0u);
}

TEST_F(Routines, EndOfFrameResumesAfterDrawingAndLoopsOncePerFrame) {
  std::vector<std::string> order;
  runtime.AddFrameHook(engine::FramePhase::Draw, [&] { order.push_back("draw"); });
  auto loop = [&]() -> engine::Routine {
    while (true) {
      co_await engine::Wait::EndOfFrame();
      order.push_back("end");
    }
  };
  // The routine starts before the first frame and waits at once, so each step gives one "draw"
  // from the hook and then one "end".
  NewHost()->StartRoutine(loop());
  runtime.Step(0.1);
  runtime.Step(0.1);
  EXPECT_EQ(order, (std::vector<std::string>{"draw", "end", "draw", "end"}));
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
  Host* host = NewHost();
  host->gameObject()->SetActive(false);
  // Refusal shows as a log message and a handle that is not running; no exception reaches the
  // caller.
  auto handle = host->StartRoutine(MarkAfter(engine::Wait::NextFrame(), resumedAt));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(log.Contains("not active"));
}

TEST_F(Routines, DelayedCallsFireOnceTheirGameTimeHasPassedAndCanBeCancelled) {
  Host* host = NewHost();
  std::vector<int64_t> fired, cancelled;
  host->Invoke([&] { fired.push_back(engine::Time::frameCount()); }, 0.25);
  Host* other = NewHost();
  other->Invoke([&] { cancelled.push_back(engine::Time::frameCount()); }, 0.1);
  EXPECT_TRUE(other->IsInvoking());
  // Cancelling affects the calls of this component only: the one queued on host still fires, in
  // frame 3, when game time reaches 0.3 and passes 0.25.
  other->CancelInvoke();
  EXPECT_FALSE(other->IsInvoking());
  for (int i = 0; i < 5; ++i) runtime.Step(0.1);
  EXPECT_EQ(fired, (std::vector<int64_t>{3}));
  EXPECT_TRUE(cancelled.empty());
}

TEST_F(Routines, DelayedCallsOfADestroyedComponentNeverFire) {
  Host* host = NewHost();
  int calls = 0;
  host->Invoke([&] { ++calls; }, 0.2);
  // The object is destroyed before the call is due. Five steps reach 0.5, well past the 0.2 delay,
  // so a surviving call would have been counted.
  engine::Object::Destroy(host->gameObject());
  for (int i = 0; i < 5; ++i) runtime.Step(0.1);
  EXPECT_EQ(calls, 0);
}

TEST_F(Routines, AThrowingDelayedCallIsLoggedOnceAndOthersStillFire) {
  Host* host = NewHost();
  int calls = 0;
  // With a delay of 0 the calls wait for the next step instead of running inside Invoke, so the
  // exception surfaces in Step and is caught there.
  host->Invoke([] { throw std::runtime_error("invoke exploded"); }, 0);
  host->Invoke([&] { ++calls; }, 0);
  runtime.Step(0.1);
  EXPECT_EQ(log.Count("invoke exploded"), 1);
  EXPECT_EQ(calls, 1);
}

}  // namespace
