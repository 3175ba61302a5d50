/*
 * Tests the popup manager and the dialog templates without booting the whole game: the fixture
 * registers the templates, places the manager and steps a bare runtime by hand. Dialogs are
 * created through the manager, shown, tapped and hidden, and the tests watch their scale and
 * opacity, the manager's count and whether the dialog object still lives. Opening and closing take
 * time, so steps have to run between an action and the check of its result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "content/popups/PopupManagerTemplate.h"
#include "content/popups/PopupTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/text/LocalText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/data/SaveFailureReport.h"
#include "game/data/SqlCipher.h"
#include "game/popups/BootFailurePopup.h"
#include "game/popups/ClearPopup.h"
#include "game/popups/CommonPopup.h"
#include "game/popups/ConfigPopup.h"
#include "game/popups/ConfirmationOfTermsPopup.h"
#include "game/popups/GDPRConfigPopup.h"
#include "game/popups/GameOverPopup.h"
#include "game/popups/ItemPopup.h"
#include "game/popups/NormalSkinPopup.h"
#include "game/popups/SelectBoxPopup.h"
#include "game/popups/SkinGaugePopup.h"
#include "game/popups/SpecialSkinPopup.h"
#include "game/popups/ZorvPopupManager.h"
#include "support/LogCapture.h"

namespace {

class PopupTemplatesTest : public ::testing::Test {
 protected:
  // The templates have to be registered before Instantiate can build the manager from them. The
  // runtime member already exists at this point, as members are built before the constructor's
  // body runs.
  PopupTemplatesTest() {
    engine::Ui::SetScreenSize({540.0f, 960.0f});
    PopupManagerTemplate::Register();
    PopupTemplates::Register();
    PopupManagerTemplate::Instantiate();
    manager = ZorvPopupManager::InstanceIfAny();
  }
  // Advances in frames of a sixtieth and stops at the first one that reaches the given time, so it
  // may run slightly over but not under.
  void Seconds(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) runtime.Step(1.0 / 60.0);
  }

  // Declared before the runtime, so it is already capturing when the runtime starts and still
  // there when the runtime ends.
  LogCapture log;
  engine::Runtime runtime;
  ZorvPopupManager* manager = nullptr;
};

TEST_F(PopupTemplatesTest, TheMessageBoxOpensScalingAndFadingInAndClosesThroughItsButton) {
  ASSERT_NE(manager, nullptr);
  engine::GameObject* screen = engine::GameObject::Create("InGameCanvas");
  screen->AddComponent<engine::Canvas>();
  screen->AddComponent<engine::RectTransform>();
  engine::GameObject* start = screen->AddChild("StartBtn");
  start->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 300});
  start->AddComponent<engine::Image>();
  start->AddComponent<engine::Button>();
  runtime.Step(1.0 / 60.0);  // the loading indicator goes before the first frame
  EXPECT_TRUE(engine::Ui::Click("StartBtn"));
  auto* box = manager->Create<CommonPopup>(Popup::Common);
  ASSERT_NE(box, nullptr);
  // Unlike the raw pointer, this reference turns false once the object is destroyed, so it can
  // still be asked after the dialog has closed.
  engine::Ref<CommonPopup> alive = box;
  box->Init(engine::LocalText::Plain("Notice"),
            engine::LocalText::Plain("Please update to the latest version from the store"),
            engine::LocalText::Plain("OK"));
  box->Show();
  // Checked before any frame runs: Show itself puts the dialog at its small, fully transparent
  // start, so it does not flash at full size first.
  EXPECT_FLOAT_EQ(box->transform()->localScale().x, PopupTemplates::kClosedScale);
  EXPECT_FLOAT_EQ(box->GetComponent<engine::CanvasGroup>()->alpha(), 0);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(box->transform()->localScale().x, 1);
  EXPECT_FLOAT_EQ(box->GetComponent<engine::CanvasGroup>()->alpha(), 1);
  EXPECT_FALSE(engine::Ui::Click("StartBtn")) << "the screen behind the dialog takes no tap";
  EXPECT_TRUE(engine::Ui::Click("YesBtn"));
  Seconds(0.5);
  EXPECT_FALSE(alive);
  EXPECT_EQ(manager->PopupCount(), 0);
}

// Gives the table below one function per dialog class, so a single loop can check for different
// components.
template <class T>
bool Holds(const engine::GameObject& dialog) {
  return dialog.GetComponent<T>() != nullptr;
}

TEST_F(PopupTemplatesTest, EveryDialogKindOpensItsOwnDialogFromTheShippedTemplates) {
  ASSERT_NE(manager, nullptr);
  GameContent::Register();
  struct Case {
    Popup kind;
    std::function<bool(const engine::GameObject&)> isItsDialog;
  };
  // ClearPopup and ClearPopupTestA use the same class, so the component check cannot tell them
  // apart. The set of template names does: a shared name would leave it smaller than the table.
  const std::vector<Case> cases = {
      {Popup::Common, Holds<CommonPopup>},
      {Popup::NormalSkinPopup, Holds<NormalSkinPopup>},
      {Popup::SpecialSkinPopup, Holds<SpecialSkinPopup>},
      {Popup::SelectBoxPopup, Holds<SelectBoxPopup>},
      {Popup::ItemPopup, Holds<ItemPopup>},
      {Popup::ConfirmationOfTermsPopup, Holds<ConfirmationOfTermsPopup>},
      {Popup::ConfigPopup, Holds<ConfigPopup>},
      {Popup::GDPRConfigPopup, Holds<GDPRConfigPopup>},
      {Popup::SkinGaugePopup, Holds<SkinGaugePopup>},
      {Popup::BootFailurePopup, Holds<BootFailurePopup>},
      {Popup::ClearPopup, Holds<ClearPopup>},
      {Popup::ClearPopupTestA, Holds<ClearPopup>},
      {Popup::GameOverPopup, Holds<GameOverPopup>},
  };
  std::set<std::string> templates;
  for (const Case& c : cases) {
    const auto* dialog = manager->Create<BasePopup>(c.kind);
    ASSERT_NE(dialog, nullptr) << static_cast<int>(c.kind);
    EXPECT_TRUE(c.isItsDialog(*dialog->gameObject())) << dialog->gameObject()->name();
    // All dialogs hang under the manager's root, which keeps them together with its overlays.
    EXPECT_EQ(dialog->transform()->parent(), manager->_root.get());
    templates.insert(dialog->gameObject()->name());
  }
  EXPECT_EQ(templates.size(), cases.size()) << "no two kinds share a template";
  EXPECT_EQ(manager->PopupCount(), static_cast<int>(cases.size()));
  // A logged template path would mean that a template was not found under its name.
  EXPECT_FALSE(log.Contains("BuildIn/Prefabs/Popup"));
  manager->RemoveAll();
  runtime.Step(1.0 / 60.0);

  // 99 lies outside the known kinds. The manager answers with null, adds nothing to its count and
  // names the number in the log.
  EXPECT_EQ(manager->Create<BasePopup>(static_cast<Popup>(99)), nullptr) << "a kind the game does not know";
  EXPECT_EQ(manager->PopupCount(), 0);
  EXPECT_TRUE(log.Contains("99"));
}

TEST_F(PopupTemplatesTest, DialogsOpenAndCloseWhileTheGameIsPaused) {
  auto* box = manager->Create<CommonPopup>(Popup::Common);
  engine::Ref<CommonPopup> alive = box;
  box->Init(engine::LocalText::Plain("Error"), engine::LocalText::Plain("Network is unstable..."),
            engine::LocalText::Plain("OK"));
  bool shown = false;
  // The game's clock stands still from here on, while Seconds keeps stepping the runtime. The
  // opening and closing must therefore run on real time, or the callback would not come and the
  // dialog would not go away.
  engine::Time::SetTimeScale(0);
  box->Show([&] { shown = true; });
  Seconds(0.5);
  EXPECT_TRUE(shown);
  box->Hide();
  Seconds(0.5);
  EXPECT_FALSE(alive);
  // The time scale is shared by the whole process, so it is put back for the tests that follow.
  engine::Time::SetTimeScale(1);
}

// A save that fails is told in the message box, with the reason in the player's words.
TEST_F(PopupTemplatesTest, ASaveFailureOpensTheMessageBoxWithItsReason) {
  // The first frame takes the loading indicator away, which would otherwise still be up when the
  // message box has to take a tap.
  runtime.Step(1.0 / 60.0);
  SaveFailureReport::Publish({"player_info", SQLITE_FULL, "SQLITE_FULL (13): database or disk is full"});
  // No frame is stepped after Publish, so the box has to be created during the call itself.
  ASSERT_EQ(manager->PopupCount(), 1);
  auto* box = manager->displayedStack().back()->GetComponent<CommonPopup>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->_title->text(), "Progress cannot be saved");
  EXPECT_NE(box->_description->text().find("The disk is full."), std::string::npos) << box->_description->text();
  Seconds(0.5);
  EXPECT_TRUE(engine::Ui::Click("YesBtn"));
  Seconds(0.5);
  EXPECT_EQ(manager->PopupCount(), 0);
}

TEST_F(PopupTemplatesTest, TheManagerSurvivesSceneLoadsWithItsOverlays) {
  EXPECT_NE(manager->_root.get(), nullptr);
  EXPECT_NE(manager->_wallet.get(), nullptr);
  EXPECT_EQ(manager->_key->keys.size(), 3u);
  runtime.Step(1.0 / 60.0);
  EXPECT_FALSE(manager->IsLoading());
  // The kept scene is the one that stays when another scene is loaded, so the manager and its
  // overlays have to live there.
  EXPECT_EQ(manager->gameObject()->scene(), &runtime.keptScene());
}

}  // namespace
