#include "engine/ui/UiReach.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "UiTestScene.h"

namespace {

using engine::UiReach;

std::vector<std::string> PressableNames() {
  std::vector<std::string> names;
  for (engine::GameObject* control : UiReach::Pressable()) names.push_back(control->name());
  return names;
}

// What a script may press: shown, interactable and not covered; and why not otherwise.
TEST(UiReachTest, OnlyControlsAPlayerCouldPressNowAreReachable) {
  UiTestScene scene;
  scene.AddButton("Start", {0, 300}, {200, 100});
  scene.AddButton("Hidden", {0, 100}, {200, 100})->gameObject()->SetActive(false);
  scene.AddButton("Dim", {0, -100}, {200, 100})->SetInteractable(false);
  scene.AddButton("Under", {0, -300}, {200, 100});
  scene.AddButton("Over", {0, -300}, {300, 150});
  scene.AddButton("Offscreen", {0, 2000}, {100, 100});
  EXPECT_TRUE(UiReach::Pressable().empty()) << "nothing has been on screen yet";
  scene.Step();

  EXPECT_EQ(PressableNames(), (std::vector<std::string>{"Start", "Over"}));
  const UiReach::Result start = UiReach::Find("Start");
  ASSERT_NE(start.control, nullptr);
  EXPECT_FLOAT_EQ(start.screenPoint.x, 270.0f);
  EXPECT_GT(start.screenPoint.y, 480.0f) << "above the middle, y up";
  EXPECT_EQ(UiReach::Find("Hidden").whyNot, "no active object of that name");
  EXPECT_EQ(UiReach::Find("Dim").whyNot, "not interactable");
  EXPECT_NE(UiReach::Find("Dim", {.interactable = false}).control, nullptr);
  EXPECT_EQ(UiReach::Find("Under").whyNot, "covered by Over");
  EXPECT_EQ(UiReach::Find("Offscreen").whyNot, "its centre is off the screen");
}

}  // namespace
