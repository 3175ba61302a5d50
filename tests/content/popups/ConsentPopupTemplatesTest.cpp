/*
 * Opens the terms, settings and data-sharing dialogs in a booted game and works them through taps.
 * Each test gets its dialog from the popup manager through the fixture's Show, which also runs the
 * game for half a second so the dialog is up before the first tap. What a tap did is then read
 * from the dialog's parts, the saved record, the last opened address or the captured log.
 */
#include "content/popups/ConsentPopupTemplates.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Application.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "game/core/GD.h"
#include "game/core/MasterText.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/data/entity/GDPRPartnerLinkEntity.h"
#include "game/popups/ConfigPopup.h"
#include "game/popups/ConfirmationOfTermsPopup.h"
#include "game/popups/GDPRConfigPopup.h"
#include "game/popups/PartnerLinkCell.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/services/PlayerService.h"
#include "tests/content/screens/ScreenTestScene.h"

namespace {

class ConsentPopupTemplatesTest : public ::testing::Test {
 protected:
  // The caller names both the kind and the class, and the two must belong together, since the
  // manager hands the dialog back as T.
  template <class T>
  T& Show(Popup kind) {
    T* popup = ZorvPopupManager::Instance()->Create<T>(kind);
    EXPECT_NE(popup, nullptr);
    popup->Show();
    scene.game->StepSeconds(0.5);
    return *popup;
  }
  // Counts log lines since the scene began, so the number only grows and a test compares running
  // totals.
  int MailsOpened() const { return scene.log.Count("OpenURL (headless): mailto:"); }

  ScreenTestScene scene;
};

TEST_F(ConsentPopupTemplatesTest, TermsCanBeAcceptedOnlyWhileAgreeToAllIsOn) {
  auto& terms = Show<ConfirmationOfTermsPopup>(Popup::ConfirmationOfTermsPopup);
  int agreed = 0;
  terms.YesEvent = [&agreed] { ++agreed; };
  EXPECT_EQ(terms._description->text(), "You can start playing if you agree to the following items.");
  // Click returns false when the button does not take the tap, so this shows that the button is
  // blocked, not just that its handler did nothing.
  EXPECT_FALSE(engine::Ui::Click("YesBtn"));
  EXPECT_EQ(agreed, 0);
  ASSERT_TRUE(engine::Ui::Click("AgreeAllToggle"));
  ASSERT_TRUE(engine::Ui::Click("YesBtn"));
  EXPECT_EQ(agreed, 1);
}

TEST_F(ConsentPopupTemplatesTest, TwoTapsWithinHalfASecondOpenTheMailOnce) {
  auto& config = Show<ConfigPopup>(Popup::ConfigPopup);
  int dataSettings = 0;
  config.OnClickDataSetting().Subscribe([&dataSettings](engine::Unit) { ++dataSettings; }).AddTo(&config);
  ASSERT_TRUE(engine::Ui::Click("ContactUsBtn"));
  scene.game->StepSeconds(0.3);
  ASSERT_TRUE(engine::Ui::Click("ContactUsBtn"));
  EXPECT_EQ(MailsOpened(), 1);
  // This is 0.6 seconds after the tap that opened the mail but only 0.3 after the ignored one. The
  // half second therefore runs from the accepted tap, and an ignored tap does not extend it.
  scene.game->StepSeconds(0.3);
  ASSERT_TRUE(engine::Ui::Click("ContactUsBtn"));
  EXPECT_EQ(MailsOpened(), 2);
  ASSERT_TRUE(engine::Ui::Click("DataSettingBtn"));
  ASSERT_TRUE(engine::Ui::Click("DataSettingBtn"));
  EXPECT_EQ(dataSettings, 1);
}

TEST_F(ConsentPopupTemplatesTest, SharingOffHidesYesAndLetsTheDeleteMailGo) {
  auto& sharing = Show<GDPRConfigPopup>(Popup::GDPRConfigPopup);
  ASSERT_TRUE(sharing._shareMyDataToggle->isOn()) << "a new player shares";
  EXPECT_TRUE(sharing._yesBtn->gameObject()->activeSelf());
  EXPECT_FALSE(sharing._disableImageObject->activeSelf());
  // While sharing is on, the delete button refuses the tap, so no mail can be sent by it.
  EXPECT_FALSE(engine::Ui::Click("DeleteAllMyDataBtn"));
  EXPECT_EQ(MailsOpened(), 0);

  ASSERT_TRUE(engine::Ui::Click("ShareMyDataToggle"));
  EXPECT_FALSE(sharing._yesBtn->gameObject()->activeSelf());
  EXPECT_TRUE(sharing._disableImageObject->activeSelf());
  // The choice is in the saved record right after the toggle, without the dialog being confirmed
  // or closed.
  EXPECT_FALSE(scene.game->SavedRecord().IsShareMyData);
  ASSERT_TRUE(engine::Ui::Click("DeleteAllMyDataBtn"));
  EXPECT_EQ(MailsOpened(), 1);
  EXPECT_NE(engine::Application::lastOpenedURL().find("privacy@plimbo-yard.example"), std::string::npos);
}

TEST_F(ConsentPopupTemplatesTest, EveryPartnerHasALinkToItsPage) {
  auto& sharing = Show<GDPRConfigPopup>(Popup::GDPRConfigPopup);
  const auto& partners = GD::M()->GDPRPartnerLinkList;
  ASSERT_FALSE(partners.empty());
  const auto cells = sharing._scrollViewContent->GetComponentsInChildren<PartnerLinkCell>();
  // Must hold before the loop, which uses the same index for cells and partners and so also checks
  // that they come in the same order.
  ASSERT_EQ(cells.size(), partners.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(cells[i]->_btnText->text(),
              MasterText::Of("gdpr_partner_link.title", std::to_string(partners[i].Id), partners[i].Title));
    EXPECT_EQ(cells[i]->url(), partners[i].Url);
  }
  // Every cell has the same object name, and the tap lands on the first one, hence the first
  // partner's address below.
  ASSERT_TRUE(engine::Ui::Click("PartnerLinkCell"));
  EXPECT_EQ(engine::Application::lastOpenedURL(), partners.front().Url);
}

}  // namespace
