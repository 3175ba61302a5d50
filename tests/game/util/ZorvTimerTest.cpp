/*
 * Checks that ZorvTimer measures laps in scaled game time, each lap starting where the previous
 * reading ended.
 */
#include "game/util/ZorvTimer.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

TEST(ZorvTimerTest, EachCallMeasuresOneLapOfScaledGameTime) {
  engine::Runtime runtime;
  runtime.Step(0.25);
  ZorvTimer timer;
  timer.Start();
  EXPECT_FLOAT_EQ(timer.CurrentGameTime, 0.25f);
  runtime.Step(0.25);
  EXPECT_FLOAT_EQ(timer.GetElapsedGameTime(), 0.25f);
  engine::Time::SetTimeScale(0.0f);
  runtime.Step(0.25);
  EXPECT_FLOAT_EQ(timer.GetElapsedGameTime(), 0.0f) << "a paused game adds nothing";
  // The time scale is global, so it is put back for later tests.
  engine::Time::SetTimeScale(1.0f);
}
