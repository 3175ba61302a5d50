/*
 * Checks that a scroller moves its content by whole pages, both when told to jump and when a drag
 * is let go. SetUp builds the list, viewport and content, attaches the scroller and records its
 * selection and position events. Tests then call JumpTo or feed pointer input through Drag, and
 * compare the selected page and position, for jumps also the content's left edge in screen pixels.
 */
#include "engine/ui/Scroller.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::Input;

// Three pages side by side in a horizontal list 400 canvas units wide.
class ScrollerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* list = scene.AddImage("List", {0, 0}, {400, 300});
    list->AddComponent<engine::ScrollRect>();
    // Viewport and content take their names from ScrollRect's own constants, so this hierarchy
    // keeps matching if those names change.
    engine::GameObject* viewport = list->AddChild(engine::ScrollRect::ViewportName);
    viewport->AddComponent<engine::RectTransform>()->SetStretch();
    content = viewport->AddChild(engine::ScrollRect::ContentName);
    content->AddComponent<engine::RectTransform>()->SetStretch();
    scroller = list->AddComponent<engine::Scroller>();
    // Both listeners are attached before the page count is set, so an event raised from that point
    // on is recorded.
    scroller->onSelectionChanged.AddListener([this](const int& page) { selections.push_back(page); });
    scroller->onValueChanged.AddListener([this](const float& position) { lastPosition = position; });
    scroller->SetTotalCount(3);
    scene.Step();
  }

  float ContentLeft() const { return content->GetComponent<engine::RectTransform>()->screenBounds().min.x; }
  float ListLeft() const {
    return engine::GameObject::Find("List")->GetComponent<engine::RectTransform>()->screenBounds().min.x;
  }
  // Measured in screen pixels, the unit FeedPointer takes, so Drag can multiply it by a share of a
  // page directly.
  float PageWidth() const {
    return engine::GameObject::Find("List")->GetComponent<engine::RectTransform>()->screenBounds().size().x;
  }
  // Drags across the list by `pages` of a page (leftwards for positive: towards the next page).
  void Drag(float pages) {
    const glm::vec2 start{270, 480};
    Input::FeedPointer(start, true);
    scene.Step();
    // Press, move and release each get a frame of their own. The release repeats the moved
    // position, so letting go adds no travel.
    Input::FeedPointer(start - glm::vec2(pages * PageWidth(), 0), true);
    scene.Step();
    Input::FeedPointer(start - glm::vec2(pages * PageWidth(), 0), false);
    scene.Step();
    // Gives the glide time to finish; callers expect the position to be within 0.001 of a page
    // afterwards.
    for (int frame = 0; frame < 30; ++frame) scene.Step();
  }

  UiTestScene scene;
  engine::GameObject* content = nullptr;
  engine::Scroller* scroller = nullptr;
  std::vector<int> selections;
  // Starts at a value JumpTo(2) cannot report, so a position event that never came would show up.
  float lastPosition = -1;
};

TEST_F(ScrollerTest, PagesSitSideBySideAndAJumpShowsOneAtOnce) {
  EXPECT_NEAR(ContentLeft(), ListLeft(), 0.5f) << "the first page starts at the list's left edge";
  EXPECT_NEAR(engine::GameObject::Find("List")->GetComponent<engine::ScrollRect>()->horizontalNormalizedPosition(),
              0.0f, 1e-4f)
      << "0 shows the left edge";
  scroller->JumpTo(2);
  EXPECT_NEAR(scroller->position(), 2.0f, 1e-4f);
  EXPECT_NEAR(lastPosition, 2.0f, 1e-4f);
  // No frame is stepped after the jump, so the content must already have moved two page widths
  // left when JumpTo returns.
  EXPECT_NEAR(ContentLeft(), ListLeft() - 2 * PageWidth(), 0.5f);
  EXPECT_EQ(scroller->selectedIndex(), 2);
  scroller->JumpTo(7);
  EXPECT_EQ(scroller->selectedIndex(), 2) << "held to the pages there are";
  EXPECT_EQ(selections.back(), 2);
}

TEST_F(ScrollerTest, ALetGoDragGlidesToTheNextPageOrBack) {
  struct Case {
    float pages;
    int landsOn;
  };
  // The cases share one scroller, so each starts on the page where the last one landed and their
  // order matters. From page 0, a drag of 0.1 falls back and 0.3 moves on to 1, then 2. The next
  // 0.3 stays on 2, the last page; -0.6 returns to 1, and -0.05 is too short to leave it.
  for (const Case& c : {Case{0.1f, 0}, Case{0.3f, 1}, Case{0.3f, 2}, Case{0.3f, 2}, Case{-0.6f, 1}, Case{-0.05f, 1}}) {
    SCOPED_TRACE(c.pages);
    Drag(c.pages);
    EXPECT_EQ(scroller->selectedIndex(), c.landsOn);
    EXPECT_NEAR(scroller->position(), static_cast<float>(c.landsOn), 1e-3f) << "it comes to rest on the page";
  }
}

}  // namespace
