/*
 * Checks the notices a loading presenter can put up during boot: forced update, offline, and the
 * two consent screens. Each test starts one presenter routine on the runtime, steps the game so
 * that a popup can open, and reads or clicks it. Whether the routine is still running tells if
 * boot would be held there or go on.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/ui/Ui.h"
#include "game/boot/LoadingPresenter.h"
#include "game/core/GD.h"
#include "game/core/GlobalWord.h"
#include "game/data/ZorvDataManagerModel.h"
#include "tests/game/popups/PopupTestScene.h"
#include "tests/support/BootedGame.h"
#include "tests/support/LogCapture.h"

namespace {

// A booted game with a popup manager, and a loading presenter that only runs what a test asks.
class LoadingPresenterPopupsTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the game is already booted when the box is
  // registered and the manager created.
  LoadingPresenterPopupsTest() {
    PopupFixture::RegisterBox();
    PopupFixture::CreateManager();
    engine::GameObject* object = engine::GameObject::Create("LoadingPresenter");
    object->SetActive(false);  // its own boot road must not start again
    presenter = object->AddComponent<LoadingPresenter>();
    game.Step();
  }
  // The quit request is static state that would outlast the fixture, so it is cleared here for the
  // next test. The game member is still alive while this body runs.
  ~LoadingPresenterPopupsTest() override {
    PopupFixture::UnregisterBox();
    engine::Application::ResetQuitRequest();
  }
  // The routine runs on the runtime, as the presenter's own object is inactive. The handle lets a
  // test see whether it has finished.
  engine::RoutineHandle Run(engine::Routine routine) {
    return engine::Runtime::Current().StartRoutine(std::move(routine));
  }

  // Declared before the game, so it is constructed first and destroyed last, spanning both boot
  // and teardown.
  LogCapture log;
  BootedGame game;
  LoadingPresenter* presenter = nullptr;
};

TEST_F(LoadingPresenterPopupsTest, BelowTheMinimumVersionTheNoticeOpensTheStoreAndNeverLetsGo) {
  // The minimum must be above the application's own version for the notice to appear, and both
  // fields must be set before the routine starts.
  GD::M()->VersionEntity.MinVersionAndroid = "10.0.0";
  GD::M()->VersionEntity.ForceUpdateLinkAndroid = "https://store.example/plimbo";
  auto routine = Run(presenter->ShowForceUpdateAppPopup());
  game.StepSeconds(0.5);
  CommonPopup* box = PopupFixture::OpenBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->_title->text(), "Notice");
  EXPECT_EQ(box->_description->text(), "Please update to the latest version from the store");
  EXPECT_FALSE(box->_closeBtn->gameObject()->activeSelf()) << "the notice cannot be dismissed";
  EXPECT_TRUE(engine::Ui::Click("YesBtn"));
  EXPECT_EQ(engine::Application::lastOpenedURL(), "https://store.example/plimbo");
  // Going to the store must not count as an answer: two seconds after the click the routine still
  // waits and the box is still open.
  game.StepSeconds(2);
  EXPECT_TRUE(routine.IsRunning());
  EXPECT_NE(PopupFixture::OpenBox(), nullptr);
}

TEST_F(LoadingPresenterPopupsTest, AtTheMinimumVersionNothingIsShown) {
  // An equal version is enough. The routine has to finish inside the start call, since no frame is
  // stepped before the check.
  GD::M()->VersionEntity.MinVersionAndroid = engine::Application::version();
  auto routine = Run(presenter->ShowForceUpdateAppPopup());
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(PopupFixture::OpenBox(), nullptr);
}

TEST_F(LoadingPresenterPopupsTest, TheOfflineNoticeQuitsOnYes) {
  auto routine = Run(presenter->ShowOfflinePopup());
  game.StepSeconds(0.5);
  CommonPopup* box = PopupFixture::OpenBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->_title->text(), "Error");
  EXPECT_EQ(box->_description->text(), "The network is unstable. Please try again later.");
  EXPECT_FALSE(engine::Application::IsQuitRequested());
  // The click only records a quit request, which can be read back here. The routine keeps running,
  // so boot cannot slip past the notice in the meantime.
  engine::Ui::Click("YesBtn");
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  EXPECT_TRUE(routine.IsRunning());
}

TEST_F(LoadingPresenterPopupsTest, OutsideTheConsentRegionNoConsentScreenIsShown) {
  auto terms = Run(presenter->ShowConfirmationOfTermsPopup());
  auto sharing = Run(presenter->ShowGDPRConfigPopup());
  EXPECT_FALSE(terms.IsRunning());
  EXPECT_FALSE(sharing.IsRunning());
  // Finished routines alone would not prove that nothing was shown, so the manager's popup count
  // is checked too.
  EXPECT_EQ(ZorvPopupManager::InstanceIfAny()->PopupCount(), 0);
}

}  // namespace
