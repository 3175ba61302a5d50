/*
 * Checks how Step turns real frame lengths into game time, fixed steps and the clocks that Time
 * reports. Frame time is clamped and scaled first, then cut into fixed steps with the rest kept
 * for later frames, while the unscaled clocks follow the raw input. A FixedCounter records what
 * its two callbacks see.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"

namespace {

class FixedCounter : public engine::Behaviour {
 public:
  int fixedSteps = 0;
  float fixedDelta = 0;
  float frameDelta = 0;

 protected:
  void FixedUpdate() override {
    ++fixedSteps;
    fixedDelta = engine::Time::deltaTime();
  }
  void Update() override { frameDelta = engine::Time::deltaTime(); }
};

// The constructor's Step(0) gets Start out of the way without moving game time, but it does count
// as a frame.
class TimeAndFixedSteps : public ::testing::Test {
 protected:
  TimeAndFixedSteps() {
    counter = engine::GameObject::Create("Counter")->AddComponent<FixedCounter>();
    runtime.Step(0);  // Start
  }
  LogCapture log;
  engine::Runtime runtime;
  FixedCounter* counter = nullptr;
};

TEST_F(TimeAndFixedSteps, FixedStepsAre20MillisecondsOfGameTime) {
  struct Case {
    double frame;
    float scale;
    int frames;
    int expectedSteps;
  };
  const Case cases[] = {
      {0.02, 1, 10, 10},                     // one per frame
      {0.05, 1, 4, 10},                      // 0.2 s of game time
      {0.01, 1, 10, 5},                      // every other frame
      {0.02, 0.5f, 10, 5}, {0.1, 0, 50, 0},  // time scale 0: none
  };
  for (const Case& c : cases) {
    // The newest runtime is the current one, so Create and Time work on this one and every case
    // begins with an empty clock.
    engine::Runtime local;
    auto* fixed = engine::GameObject::Create("Fixed")->AddComponent<FixedCounter>();
    local.Step(0);
    engine::Time::SetTimeScale(c.scale);
    // Leftover time must carry over: frames of 0.05 s hold two and a half steps each, and only
    // carrying the halves makes four frames give 10.
    for (int i = 0; i < c.frames; ++i) local.Step(c.frame);
    EXPECT_EQ(fixed->fixedSteps, c.expectedSteps) << "frame " << c.frame << " scale " << c.scale;
  }
}

TEST_F(TimeAndFixedSteps, ASlowFrameIsClampedToAThirdOfASecond) {
  runtime.Step(2.0);
  EXPECT_NEAR(counter->frameDelta, 1.0 / 3.0, 1e-6);
  // 16 steps take 0.32 s, and a 17th would need 0.34 s, more than the clamped frame has.
  EXPECT_EQ(counter->fixedSteps, 16) << "1/3 s holds 16 whole fixed steps";
  EXPECT_NEAR(counter->fixedDelta, 0.02, 1e-7) << "deltaTime inside FixedUpdate is the fixed step";
  EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 2.0, 1e-6) << "unscaled time is not clamped";
  EXPECT_NEAR(engine::Time::time(), 1.0 / 3.0, 1e-6);
}

TEST_F(TimeAndFixedSteps, ClocksAdvanceWithEachStep) {
  engine::Time::SetTimeScale(0.5f);
  // The two arguments feed different clocks: 0.1 is the frame length, halved to 0.05 for game
  // time, and 0.3 is what realtimeSinceStartup reports.
  runtime.Step(0.1, 0.3);
  EXPECT_NEAR(engine::Time::deltaTime(), 0.05, 1e-6);
  EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 0.1, 1e-6);
  EXPECT_NEAR(engine::Time::time(), 0.05, 1e-6);
  EXPECT_NEAR(engine::Time::unscaledTime(), 0.1, 1e-6);
  EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 0.3, 1e-6);
  EXPECT_EQ(engine::Time::frameCount(), 2);
}

TEST_F(TimeAndFixedSteps, BadTimeScalesAndFrameLengthsAreRefused) {
  engine::Time::SetTimeScale(-1);
  engine::Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 2);
  // A negative or NaN length counts as no time at all. A NaN that got into the clock would stay in
  // every later sum.
  runtime.Step(-5);
  runtime.Step(std::nan(""));
  EXPECT_EQ(engine::Time::time(), 0.0f);
}

}  // namespace
