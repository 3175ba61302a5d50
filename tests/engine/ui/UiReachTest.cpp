#include "engine/ui/UiReach.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"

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

// A dialog's canvas drawn over the scene's covers what lies under it, wherever it stands in the
// hierarchy; its controls come in hierarchy order (the kept scene first), and a canvas that is
// hidden or destroyed takes its controls with it.
TEST(UiReachTest, EveryRootCanvasIsSeenInDrawOrderAndItsControlsInHierarchyOrder) {
  UiTestScene scene;
  scene.AddButton("Low", {0, 0}, {200, 100});
  scene.AddButton("Free", {0, -300}, {200, 100});
  engine::GameObject* dialog = engine::GameObject::Create("Dialog");
  dialog->AddComponent<engine::Canvas>()->SetSortingOrder(5);
  dialog->AddComponent<engine::CanvasScaler>();
  dialog->AddComponent<engine::RectTransform>();
  engine::Object::DontDestroyOnLoad(dialog);
  scene.AddButton("Cover", {0, 0}, {300, 150}, dialog);
  scene.Step();

  EXPECT_EQ(PressableNames(), (std::vector<std::string>{"Cover", "Free"}));
  EXPECT_EQ(UiReach::Find("Low").whyNot, "covered by Cover");

  dialog->SetActive(false);
  EXPECT_EQ(PressableNames(), (std::vector<std::string>{"Low", "Free"}));
  dialog->SetActive(true);
  scene.canvas->SetSortingOrder(10);
  EXPECT_EQ(PressableNames(), (std::vector<std::string>{"Low", "Free"})) << "the scene's canvas is on top now";
  engine::Object::Destroy(scene.canvasObject);
  scene.Step();
  EXPECT_EQ(PressableNames(), (std::vector<std::string>{"Cover"}));
}

}  // namespace
