/*
 * Checks which object receives a tap and when a tap counts as a click. Buttons are placed over one
 * another in a UiTestScene, and clicks are made with scene.Tap at a screen point, with Ui::Click
 * by name, or by feeding the pointer step by step. Counting gives a button its own counter, and
 * the tests compare those counters afterwards. The cases cover drawing order, disabled controls,
 * blockers, canvas groups and the order of listeners.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "support/LogCapture.h"

namespace {

using engine::Button;
using engine::GameObject;

class EventSystemTest : public ::testing::Test {
 protected:
  // Adds a counter for the button and returns its index in clicks. The listener keeps the index
  // and not a reference to the element, because a later push_back may move the vector's storage.
  int Counting(Button* button) {
    const size_t index = clicks.size();
    clicks.push_back(0);
    button->onClick.AddListener([this, index] { ++clicks[index]; });
    return static_cast<int>(index);
  }

  LogCapture log;
  UiTestScene scene;
  std::vector<int> clicks;
  // The middle of the screen in pixels, which is where an element placed at {0, 0} has its centre.
  const glm::vec2 centre{270.0f, 480.0f};
};

TEST_F(EventSystemTest, TapOnAButtonClicksItOnce) {
  auto* button = scene.AddButton("Ok", {0, 0}, {200, 100});
  const int ok = Counting(button);
  scene.Tap(centre);
  EXPECT_EQ(clicks[ok], 1);
  // A further frame without new input must not repeat the click.
  scene.Step();
  EXPECT_EQ(clicks[ok], 1);
}

TEST_F(EventSystemTest, TheTopmostTargetWins) {
  // Later siblings are drawn above earlier ones; a child above its parent.
  auto* below = scene.AddButton("Below", {0, 0}, {300, 300});
  auto* above = scene.AddButton("Above", {0, 0}, {200, 200});
  // Created last, but inside Below, so it is still drawn under Above. The order of the parents
  // decides before the order of creation.
  auto* child = scene.AddButton("Child", {0, 0}, {50, 50}, below->gameObject());
  const int b = Counting(below), a = Counting(above), c = Counting(child);
  scene.Tap(centre);
  EXPECT_EQ(clicks[a], 1);
  EXPECT_EQ(clicks[b] + clicks[c], 0);

  above->gameObject()->SetActive(false);  // inactive objects are skipped
  scene.Tap(centre);
  EXPECT_EQ(clicks[c], 1);
  EXPECT_EQ(clicks[b], 0);
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasIsOnTopWhateverTheSceneOrder) {
  auto* top = GameObject::Create("TopCanvas");
  // The order of 10 has to win, since this canvas comes first in the scene and scene order alone
  // would put LaterCanvas on top. LowButton is big enough to lie under the tapped point as well.
  top->AddComponent<engine::Canvas>()->SetSortingOrder(10);
  top->AddComponent<engine::CanvasScaler>();
  auto* topButton = scene.AddButton("TopButton", {0, 0}, {100, 100}, top);
  auto* second = GameObject::Create("LaterCanvas");  // later in the scene, lower order
  second->AddComponent<engine::Canvas>();
  auto* lowButton = scene.AddButton("LowButton", {0, 0}, {1000, 1000}, second);
  const int t = Counting(topButton), l = Counting(lowButton);
  scene.Tap(centre);
  EXPECT_EQ(clicks[t], 1);
  EXPECT_EQ(clicks[l], 0);
}

TEST_F(EventSystemTest, NonInteractableButtonDoesNothingAndStillCoversWhatIsBehind) {
  auto* behind = scene.AddButton("Behind", {0, 0}, {300, 300});
  auto* disabled = scene.AddButton("Disabled", {0, 0}, {200, 200});
  disabled->SetInteractable(false);
  const int b = Counting(behind), d = Counting(disabled);
  scene.Tap(centre);
  // A sum of zero shows two things: the disabled button did not fire, and the tap did not fall
  // through to the one behind it.
  EXPECT_EQ(clicks[b] + clicks[d], 0);
  EXPECT_FALSE(engine::Ui::Click("Disabled"));

  // A canvas group that forbids interaction disables the buttons below it the same way.
  disabled->SetInteractable(true);
  disabled->gameObject()->AddComponent<engine::CanvasGroup>()->SetInteractable(false);
  scene.Tap(centre);
  EXPECT_EQ(clicks[d], 0);
}

TEST_F(EventSystemTest, InputBlockerSwallowsClicksBehindADialog) {
  auto* start = scene.AddButton("StartBtn", {0, 0}, {200, 100});
  auto* dialog = scene.canvasObject->AddChild("Dialog");
  dialog->AddComponent<engine::RectTransform>()->SetStretch();
  // The blocker is added before the Yes button, which makes the button a later sibling and keeps
  // it above the blocker.
  scene.AddBlocker("InputBlockPanel", dialog);
  auto* yes = scene.AddButton("YesBtn", {0, -200}, {200, 100}, dialog);
  const int s = Counting(start), y = Counting(yes);

  scene.Tap(centre);
  // A click by name respects coverage too: it returns false and logs the name of the object in the
  // way.
  EXPECT_FALSE(engine::Ui::Click("StartBtn"));
  EXPECT_TRUE(log.Contains("covered by InputBlockPanel"));
  EXPECT_EQ(clicks[s], 0);
  EXPECT_TRUE(engine::Ui::Click("YesBtn"));
  EXPECT_EQ(clicks[y], 1);

  dialog->SetActive(false);
  EXPECT_TRUE(engine::Ui::Click("StartBtn"));
  EXPECT_EQ(clicks[s], 1);
}

TEST_F(EventSystemTest, CanvasGroupThatDoesNotBlockRaycastsLetsThePointerThrough) {
  auto* behind = scene.AddButton("Behind", {0, 0}, {200, 100});
  auto* overlay = scene.AddBlocker("Overlay");
  auto* group = overlay->AddComponent<engine::CanvasGroup>();
  // The overlay still lies on top but is skipped in the hit test. Turning the flag on again below
  // makes it swallow the second tap, so the count stays at 1.
  group->SetBlocksRaycasts(false);
  const int b = Counting(behind);
  scene.Tap(centre);
  EXPECT_EQ(clicks[b], 1);
  group->SetBlocksRaycasts(true);
  scene.Tap(centre);
  EXPECT_EQ(clicks[b], 1);
}

TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameButton) {
  auto* left = scene.AddButton("Left", {-150, 0}, {200, 100});
  auto* right = scene.AddButton("Right", {150, 0}, {200, 100});
  const int l = Counting(left), r = Counting(right);
  const glm::vec2 leftPoint = left->GetComponent<engine::RectTransform>()->screenCenter();
  const glm::vec2 rightPoint = right->GetComponent<engine::RectTransform>()->screenCenter();
  // The press lands on Left and the release on Right in the next frame. Neither button saw both
  // halves, so no click results, and Left must still drop its pressed state.
  engine::Input::FeedPointer(leftPoint, true);
  scene.Step();
  EXPECT_TRUE(left->isPressed());
  engine::Input::FeedPointer(rightPoint, false);
  scene.Step();
  EXPECT_EQ(clicks[l] + clicks[r], 0);
  EXPECT_FALSE(left->isPressed());
}

TEST_F(EventSystemTest, LabelOnAButtonPassesTheTapToTheButton) {
  auto* button = scene.AddButton("Buy", {0, 0}, {200, 100});
  auto* label = button->gameObject()->AddChild("Label");
  // Stretched over the whole button, the label is the topmost thing at the tapped point. The click
  // has to travel up from it to the button.
  label->AddComponent<engine::RectTransform>()->SetStretch();
  label->AddComponent<engine::Text>()->SetText("继续");
  const int b = Counting(button);
  scene.Tap(centre);
  EXPECT_EQ(clicks[b], 1);
}

TEST_F(EventSystemTest, ClickStreamAndListenersRunInTheOrderTheyJoined) {
  auto* button = scene.AddButton("Ok", {0, 0}, {200, 100});
  std::vector<std::string> order;
  button->onClick.AddListener([&] { order.push_back("listener"); });
  auto subscription = button->OnClickAsObservable().Subscribe([&](engine::Unit) { order.push_back("stream"); });
  // The first listener goes before it has ever run, so it is missing from the result. The stream
  // joined before the later listener and therefore runs first.
  button->onClick.RemoveAllListeners();  // leaves the stream subscribed
  button->onClick.AddListener([&] { order.push_back("later"); });
  EXPECT_TRUE(engine::Ui::Click("Ok"));
  EXPECT_EQ(order, (std::vector<std::string>{"stream", "later"}));
  // Ends the subscription while order, which its callback writes to, is still alive.
  subscription.Dispose();
}

TEST_F(EventSystemTest, ClickOnAMissingObjectIsReported) {
  // An unknown name gives false and a log message, so a mistyped name in a test leaves a trace.
  EXPECT_FALSE(engine::Ui::Click("Nowhere"));
  EXPECT_TRUE(log.Contains("no active object"));
}

}  // namespace
