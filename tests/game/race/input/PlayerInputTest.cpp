/*
 * Feeds raw key and pointer state into the engine, steps the course, then reads the user's model,
 * so the input component and the model are checked as one path. Every change is followed by a step
 * before the model is read.
 */
#include "game/race/input/PlayerInput.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/game/race/RaceTestCourse.h"

namespace {

TEST(PlayerInputTest, TheStickSteersTheUserAndARestingStickStopsIt) {
  RaceTestCourse course;
  auto* user = course.MakeUser();
  engine::Input::FeedKey(engine::KeyCode::W, true);
  engine::Input::FeedKey(engine::KeyCode::D, true);
  course.Step();
  const glm::vec2 diagonal = user->Model->Direction();
  // Up and right together are brought to length 1: each axis gets 1/√2, about 0.7071, not 1.
  EXPECT_NEAR(diagonal.x, std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(diagonal.y, std::sqrt(0.5f), 1e-4f);
  engine::Input::FeedKey(engine::KeyCode::W, false);
  engine::Input::FeedKey(engine::KeyCode::D, false);
  course.Step();
  EXPECT_EQ(user->Model->Direction(), glm::vec2(0, 0));
}

TEST(PlayerInputTest, TheTouchButtonSetsTheTapFlagAndASwitchedOffInputListensNoMore) {
  RaceTestCourse course;
  auto* user = course.MakeUser();
  engine::Input::FeedPointer({5, 5}, true);
  course.Step();
  EXPECT_TRUE(user->Model->IsTap());
  engine::Input::FeedPointer({5, 5}, false);
  course.Step();
  EXPECT_FALSE(user->Model->IsTap());
  user->input()->SetEnabled(false);
  engine::Input::FeedKey(engine::KeyCode::A, true);
  course.Step();
  EXPECT_EQ(user->Model->Direction(), glm::vec2(0, 0));
}

}  // namespace
