/*
 * Drives a single message box through its whole life and checks when its callbacks and button
 * events run. Each test gets a fresh scene, opens a box through the manager, steps frames of 1/60
 * s, then looks at the box, the order of its callbacks or the manager's count. The animations take
 * 0.25 s, so 10 frames fall inside one and 20 frames lie past its end. Tests in which the dialog
 * is destroyed hold it by a reference that turns false, or do not touch it afterwards.
 */
#include <gtest/gtest.h>

#include "engine/text/LocalText.h"

#include <string>
#include <vector>

#include "PopupTestScene.h"
#include "engine/core/Ref.h"
#include "support/LogCapture.h"

namespace {

class BasePopupTest : public ::testing::Test {
 protected:
  // Steps past the opening animation, so the buttons already respond and a later Hide starts from
  // a fully shown box.
  CommonPopup* OpenedBox() {
    CommonPopup* box = scene.OpenBox();
    box->Show();
    scene.AnimationFrames();
    return box;
  }

  // Declared before the scene, so it is constructed first and destroyed last and spans the scene's
  // set-up and teardown.
  LogCapture log;
  PopupTestScene scene;
};

TEST_F(BasePopupTest, ShowRunsItsCallbackOnceTheOpeningHasPlayed) {
  CommonPopup* box = scene.OpenBox();
  int shown = 0;
  box->Show([&] { ++shown; });
  EXPECT_TRUE(box->Animator->GetCurrentStateInfo(0).IsName("Show"));
  EXPECT_FLOAT_EQ(box->GetComponent<engine::CanvasGroup>()->alpha(), 0);
  // 10 frames are about 0.17 s of the 0.25 s; the 8 that follow bring the total to 0.3 s.
  scene.Frames(10);
  EXPECT_EQ(shown, 0) << "0.25 s have not passed";
  scene.Frames(8);
  EXPECT_EQ(shown, 1);
  EXPECT_FLOAT_EQ(box->GetComponent<engine::CanvasGroup>()->alpha(), 1);
}

TEST_F(BasePopupTest, TappingYesTwiceRunsItsEventOnce) {
  CommonPopup* box = OpenedBox();
  int yes = 0;
  // Replacing the default event keeps the dialog open, so the later taps still find a button to
  // hit.
  box->YesEvent = [&] { ++yes; };
  EXPECT_TRUE(engine::Ui::Click("YesBtn"));
  EXPECT_TRUE(engine::Ui::Click("YesBtn"));
  scene.Frames(1);
  EXPECT_TRUE(engine::Ui::Click("YesBtn"));
  EXPECT_EQ(yes, 1);
  int no = 0;
  box->NoEvent = [&] { ++no; };
  engine::Ui::Click("NoBtn");
  engine::Ui::Click("NoBtn");
  EXPECT_EQ(no, 1) << "each button has its own once";
}

TEST_F(BasePopupTest, TheDefaultEventsHideAndDestroyTheDialog) {
  // A plain pointer would dangle once the dialog is destroyed; the reference can still be tested.
  engine::Ref<CommonPopup> box = OpenedBox();
  EXPECT_TRUE(engine::Ui::Click("NoBtn"));
  scene.AnimationFrames();
  EXPECT_FALSE(box);
  EXPECT_EQ(scene.manager->PopupCount(), 0);
}

TEST_F(BasePopupTest, HideRunsItsCallbackThenOnHideThenDestroysTheDialog) {
  engine::Ref<CommonPopup> box = OpenedBox();
  std::vector<std::string> order;
  // The subscriber looks at the dialog itself, which shows that it is told before the object goes.
  box->OnHide().Subscribe(
      [&](const engine::Unit&) { order.push_back(box ? "on hide, dialog still there" : "on hide, dialog gone"); });
  box->Hide([&] {
    order.push_back(box->Animator->GetCurrentStateInfo(0).normalizedTime >= 1 ? "callback after the animation"
                                                                              : "callback too early");
  });
  scene.Frames(10);
  EXPECT_TRUE(order.empty());
  scene.AnimationFrames();
  EXPECT_EQ(order, (std::vector<std::string>{"callback after the animation", "on hide, dialog still there"}));
  EXPECT_FALSE(box);
  EXPECT_EQ(scene.manager->PopupCount(), 0);
}

// Yes and No each run once on their own, so both default events ask for a hide. The dialog must
// still announce it once and be counted down once.
TEST_F(BasePopupTest, HidingTwiceStillTellsOnHideOnce) {
  CommonPopup* box = OpenedBox();
  int hidden = 0;
  box->OnHide().Subscribe([&](const engine::Unit&) { ++hidden; });
  EXPECT_TRUE(engine::Ui::Click("YesBtn"));
  EXPECT_TRUE(engine::Ui::Click("NoBtn"));
  scene.AnimationFrames();
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(scene.manager->PopupCount(), 0);
}

TEST_F(BasePopupTest, TheMessageBoxShowsTheButtonsItIsGiven) {
  struct Case {
    int captions;
    bool yes, no, close;
  };
  // The close button stays unless there are two captions; one caption brings yes, two bring yes
  // and no. The template starts with only close active, so the last case also needs Init to switch
  // it off.
  for (const Case& c : {Case{0, false, false, true}, Case{1, true, false, true}, Case{2, true, true, false}}) {
    CommonPopup* box = scene.manager->Create<CommonPopup>(Popup::Common);
    if (c.captions == 0) box->Init(engine::LocalText::Plain("Notice"), engine::LocalText::Plain("Body"));
    if (c.captions == 1)
      box->Init(engine::LocalText::Plain("Notice"), engine::LocalText::Plain("Body"), engine::LocalText::Plain("OK"));
    if (c.captions == 2)
      box->Init(engine::LocalText::Plain("Notice"), engine::LocalText::Plain("Body"), engine::LocalText::Plain("OK"),
                engine::LocalText::Plain("Later"));
    // No frame is stepped in the loop, so Create and Init alone must have set the texts and
    // buttons.
    EXPECT_EQ(box->_title->text(), "Notice");
    EXPECT_EQ(box->_description->text(), "Body");
    EXPECT_EQ(box->_yesBtn->gameObject()->activeSelf(), c.yes) << c.captions;
    EXPECT_EQ(box->_noBtn->gameObject()->activeSelf(), c.no) << c.captions;
    EXPECT_EQ(box->_closeBtn->gameObject()->activeSelf(), c.close) << c.captions;
    if (c.captions >= 1) {
      EXPECT_EQ(box->_yesTxt->text(), "OK");
    }
    if (c.captions == 2) {
      EXPECT_EQ(box->_noTxt->text(), "Later");
    }
    engine::Object::Destroy(box->gameObject());
  }
}

TEST_F(BasePopupTest, AButtonTappedBeforeTheDialogsFirstFrameDoesNothingYet) {
  CommonPopup* box = scene.OpenBox();
  int yes = 0;
  box->YesEvent = [&] { ++yes; };
  engine::Ui::Click("YesBtn");
  EXPECT_EQ(yes, 0) << "the buttons are bound before the first frame";
  scene.Frames(1);
  engine::Ui::Click("YesBtn");
  EXPECT_EQ(yes, 1);
}

}  // namespace
