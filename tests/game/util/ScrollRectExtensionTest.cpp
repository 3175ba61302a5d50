/*
 * Tests scrolling a vertical list so that a chosen row comes into view. The fixture builds the
 * object tree by hand, and AddRow keeps the content's height equal to the sum of its rows, from
 * which the expected positions are worked out. A normalized position of 1 is the top of the list
 * and 0 the bottom. Other cases cover a target outside the list, a list without rows and a content
 * object that cannot be found.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/util/ScrollRectExtension.h"
#include "support/LogCapture.h"

namespace {

// A vertical list laid out as the game's: ScrollRect / Viewport / Content / rows.
class ScrollRectExtensionTest : public ::testing::Test {
 protected:
  ScrollRectExtensionTest() {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    list = canvas->AddChild("RoadMap");
    list->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 200});
    scroll = list->AddComponent<engine::ScrollRect>();
    auto* viewport = list->AddChild("Viewport");
    viewport->AddComponent<engine::RectTransform>()->SetStretch();
    content = viewport->AddChild("Content");
    auto* rect = content->AddComponent<engine::RectTransform>();
    // Anchored to the viewport's top edge with the pivot at its own top, the content grows
    // downwards as rows are added.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 0});
  }

  // Adds the row's height to the content's, because no layout component does it here. The row
  // itself is given no position, only a size.
  engine::RectTransform* AddRow(float height) {
    auto* row = content->AddChild("Row" + std::to_string(rows.size()));
    auto* rect = row->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({400, height});
    rows.push_back(rect);
    auto* contentRect = content->GetComponent<engine::RectTransform>();
    contentRect->SetSizeDelta({0, contentRect->sizeDelta().y + height});
    return rect;
  }

  // Declared before the object pointers, so the runtime is running when the constructor body
  // creates the tree.
  engine::Runtime runtime;
  engine::GameObject* list = nullptr;
  engine::GameObject* content = nullptr;
  engine::ScrollRect* scroll = nullptr;
  std::vector<engine::RectTransform*> rows;
};

// The expected value is 1 - (heights before the row + share) / 300, where the share is align
// divided by the row's height and at most 1. For the second row at 0.5 the share is 0.5 / 100 =
// 0.005, giving 1 - 100.005 / 300. At 500 it would be 5, is cut to 1, and gives 1 - 101 / 300.
TEST_F(ScrollRectExtensionTest, ScrollToCoreCases) {
  for (int i = 0; i < 3; ++i) AddRow(100);
  auto* flat = AddRow(0);
  struct Case {
    engine::RectTransform* target;
    float align;
    float expected;
  };
  const Case cases[] = {
      {rows[0], 0.5f, 1.0f - 0.005f / 300},    // the first row: its own share only
      {rows[1], 0.5f, 1.0f - 100.005f / 300},  // align over the row's height
      {rows[1], 1.0f, 1.0f - 100.01f / 300},  {rows[1], 0.0f, 1.0f - 100.0f / 300},
      {rows[2], 0.5f, 1.0f - 200.005f / 300}, {flat, 0.5f, 0.0f},  // a row without height: all rows before it
      {rows[1], 500.0f, 1.0f - 101.0f / 300},                      // the share is clamped to the whole row
  };
  for (const Case& c : cases) {
    // Alignments 0 and 0.5 differ by only 0.005 / 300, about 0.000017, so a wider tolerance could
    // no longer tell them apart.
    EXPECT_NEAR(ScrollRectExtension::ScrollToCore(*scroll, *c.target, c.align), c.expected, 1e-5f);
    // The call also moves the list and does not merely return the position, though the value read
    // back is compared less tightly.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.expected, 1e-4f);
  }
  // The three named variants match align values of 0.5, 1 and 0 for the same row.
  EXPECT_NEAR(ScrollRectExtension::ScrollToCentering(*scroll, *rows[1]), 1.0f - 100.005f / 300, 1e-5f);
  EXPECT_NEAR(ScrollRectExtension::ScrollToBeTop(*scroll, *rows[1]), 1.0f - 100.01f / 300, 1e-5f);
  EXPECT_NEAR(ScrollRectExtension::ScrollToBeBottom(*scroll, *rows[1]), 1.0f - 100.0f / 300, 1e-5f);
}

TEST_F(ScrollRectExtensionTest, ATargetOutsideTheListGoesToTheBottomAndAnEmptyListToZero) {
  // Attached to the list itself and not to Content, so a walk over the rows never meets it. With
  // two rows, their full 200 counts as lying before it: 1 - 200 / 200 = 0.
  auto* stranger = list->AddChild("Stranger")->AddComponent<engine::RectTransform>();
  EXPECT_FLOAT_EQ(ScrollRectExtension::ScrollToCore(*scroll, *stranger, 0.5f), 0.0f);
  AddRow(100);
  AddRow(100);
  EXPECT_FLOAT_EQ(ScrollRectExtension::ScrollToCore(*scroll, *stranger, 0.5f), 0.0f);
}

TEST_F(ScrollRectExtensionTest, AListWithoutViewportContentIsLoggedAndLeftAlone) {
  // Four rows make 400 of content in a list 200 high, so there is room to scroll and a position of
  // 0.25 means something.
  for (int i = 0; i < 4; ++i) AddRow(100);
  scroll->SetVerticalNormalizedPosition(0.25f);
  // The content is found by its name, so renaming it is enough to make the lookup fail. The call
  // then returns the current position, 0.25, where scrolling to the first row would have given
  // almost 1.
  content->SetName("Rows");
  LogCapture log;
  EXPECT_NEAR(ScrollRectExtension::ScrollToCentering(*scroll, *rows[0]), 0.25f, 1e-4f);
  EXPECT_TRUE(log.Contains("has no Viewport/Content"));
}

}  // namespace
