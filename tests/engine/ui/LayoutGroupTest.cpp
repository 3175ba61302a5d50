/*
 * Checks the child positions, child sizes and fitted height that the vertical and grid layout
 * groups work out. Each test gives a parent image some sized children, calls Rebuild and compares
 * anchored positions, whose y values go negative downwards from the parent's top. The vertical
 * test then resizes a row and steps the scene, with no second Rebuild.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

class LayoutGroupTest : public ::testing::Test {
 protected:
  engine::RectTransform* Child(engine::GameObject* parent, glm::vec2 size) {
    auto* rect = parent->AddChild("Child")->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
  }
  UiTestScene scene;
};

TEST_F(LayoutGroupTest, VerticalGroupStacksRowsFromTheTopAndFitsItsHeight) {
  auto* list = scene.AddImage("Content", {0, 0}, {400, 10});
  auto* group = list->AddComponent<engine::VerticalLayoutGroup>();
  // The order is left, right, top, bottom: 400 - 10 - 10 leaves rows 380 wide, with 5 above the
  // first row and 7 below the last.
  group->SetPadding({10, 10, 5, 7});
  group->SetSpacing(4);
  group->SetControlChildWidth(true);
  group->SetFitHeight(true);
  auto* first = Child(list, {50, 100});
  auto* hidden = Child(list, {50, 1000});
  hidden->gameObject()->SetActive(false);  // inactive rows take no room
  auto* second = Child(list, {50, 60});
  group->Rebuild();
  EXPECT_EQ(first->anchoredPosition(), glm::vec2(0, -5));
  // Top padding 5, the first row's 100 and a single spacing of 4 make 109, so the inactive row
  // adds neither its height nor a second gap.
  EXPECT_EQ(second->anchoredPosition(), glm::vec2(0, -109));
  EXPECT_FLOAT_EQ(first->rect().width(), 380.0f);
  EXPECT_FLOAT_EQ(list->GetComponent<engine::RectTransform>()->rect().height(), 5 + 100 + 4 + 60 + 7);
  // Laid out again by itself before drawing.
  second->SetSizeDelta({50, 80});
  scene.Step();
  EXPECT_FLOAT_EQ(list->GetComponent<engine::RectTransform>()->rect().height(), 5 + 100 + 4 + 80 + 7);
}

TEST_F(LayoutGroupTest, GridFillsRowsOfTheGivenCountCentredAcross) {
  auto* grid = scene.AddImage("Skins", {0, 0}, {700, 10});
  auto* group = grid->AddComponent<engine::GridLayoutGroup>();
  group->SetCellSize({100, 120});
  group->SetSpacing({10, 20});
  group->SetConstraintCount(6);
  group->SetFitHeight(true);
  std::vector<engine::RectTransform*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(Child(grid, {1, 1}));
  group->Rebuild();
  const float left = (700.0f - (6 * 100 + 5 * 10)) / 2;
  EXPECT_EQ(cells[0]->anchoredPosition(), glm::vec2(left, 0));
  EXPECT_EQ(cells[5]->anchoredPosition(), glm::vec2(left + 5 * 110, 0));
  // The seventh cell wraps one cell and one gap down, 120 + 20, and keeps the full row's left edge
  // of 25 instead of being centred by itself.
  EXPECT_EQ(cells[6]->anchoredPosition(), glm::vec2(left, -140));
  EXPECT_EQ(cells[6]->sizeDelta(), glm::vec2(100, 120));
  EXPECT_FLOAT_EQ(grid->GetComponent<engine::RectTransform>()->rect().height(), 2 * 120 + 20);
}

}  // namespace
