/*
 * Plays the skin scene through its buttons and checks the result in the services, in the scene's
 * objects and, after a restart, in the save file. Each fixture test boots its own game, puts coins
 * and owned skins in place through Service, and then opens the scene, so that the scene starts
 * from that state. Taps go through BootedGame::Click, whose result tells whether the button could
 * be pressed. The last test boots on the default channel instead, where the normal and item skins
 * are given away.
 */
#include "content/scenes/SkinScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameReport.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/Service.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/services/PlayerService.h"
#include "game/services/SkinService.h"
#include "game/skin/SkinCell.h"
#include "game/skin/SkinPresenter.h"
#include "game/skin/SkinTurntable.h"
#include "tests/support/BootedGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

// Skins of the shipped masters.
constexpr int32_t kBasic = 1;      // normal, worn by a new player
constexpr int32_t kSporty = 2;     // normal, release order 1: what the first draw gives
constexpr int32_t kChef = 3;       // normal
constexpr int32_t kKnight = 8;     // normal, on the second page
constexpr int32_t kDumbbell = 15;  // item, equipped by a new player
constexpr int32_t kBanana = 16;    // item, release order 1
constexpr int32_t kPanda = 23;     // special, 1200 coins
// The captions and the payments are both compared with these two figures.
constexpr int kNormalSkinPrice = 1000;
constexpr int kItemSkinPrice = 600;

// The game on a channel with real videos: the skin scene does not give every skin away there.
Nalvex::DesktopSdkConfig VideoChannel() {
  Nalvex::DesktopSdkConfig sdk;
  sdk.channel = "vivo";
  return sdk;
}

// The helpers look their objects up again on each call, so they keep working after a scene load or
// a restart.
class SkinSceneTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so the tests can rely on a booted
  // game.
  void SetUp() override { ASSERT_TRUE(game.booted()) << "the boot did not reach the race scene"; }

  // Only what the skin scene logs counts from here on.
  void OpenSkinScene() {
    // Clearing before the load drops the messages of the boot but keeps those from the building of
    // the scene.
    log.Clear();
    game.LoadScene(GlobalSceneName::Skin);
    ASSERT_EQ(BootedGame::ActiveScene(), GlobalSceneName::Skin);
  }
  // Needs the skin scene to be open, since the object and its component are dereferenced
  // unchecked.
  static SkinPresenter& Presenter() {
    return *engine::GameObject::Find(SkinScene::kPresenterName)->GetComponent<SkinPresenter>();
  }
  static SkinView& View() { return *Presenter()._view; }
  // An object by its name, or by "Parent/Child" from an object of the parent's name.
  static engine::GameObject* Named(const std::string& path) {
    // Only the first slash splits the path: "SpecialSkinPopup/Window/GetCoinBtn/CoinText" finds
    // SpecialSkinPopup and then asks its transform for "Window/GetCoinBtn/CoinText". Without a
    // slash, substr(0, npos) is the whole name.
    const size_t slash = path.find('/');
    engine::GameObject* object = engine::GameObject::Find(path.substr(0, slash));
    if (!object || slash == std::string::npos) return object;
    engine::Transform* child = object->transform()->Find(path.substr(slash + 1));
    return child ? child->gameObject() : nullptr;
  }
  // A missing object counts as not shown, so a false result does not prove that the object exists.
  static bool Shown(const std::string& name) {
    const engine::GameObject* object = Named(name);
    return object && object->activeInHierarchy();
  }
  // Null means that the grid has no cell for the skin, which a test uses to show that a skin is
  // not on offer.
  static SkinCell* Cell(const std::string& skinName) {
    engine::GameObject* object = engine::GameObject::Find(SkinCell::NameFor(skinName));
    return object ? object->GetComponent<SkinCell>() : nullptr;
  }
  // Gives a readable text in place of null, so a failed comparison says that the stand was empty.
  static std::string ModelName() {
    const engine::GameObject* model = Presenter().Model()->SkinModelObject();
    return model ? model->name() : "(no model)";
  }
  // Pays out the whole balance first, so the wallet ends at exactly `coins` whatever it held: with
  // 250 left, SetCoins(850) goes to 0 and then to 850.
  static void SetCoins(int32_t coins) {
    PlayerService& player = *Service::Player();
    player.PayCoin(player.Coin());
    player.AddCoin(coins);
  }
  static std::string Caption(const char* buttonName) {
    const engine::GameObject* button = Named(std::string(buttonName) + "/Text");
    return button ? button->GetComponent<engine::Text>()->text() : "(no caption)";
  }
  // The ids keep the order of GetSkinTypeList, so lists taken before and after an action can be
  // compared directly.
  static std::vector<int32_t> OwnedOf(SkinType kind) {
    std::vector<int32_t> owned;
    for (const SkinEntity& skin : Service::Skin()->GetSkinTypeList(kind)) {
      if (Service::Skin()->IsPlayerUnlock(skin.Id)) owned.push_back(skin.Id);
    }
    return owned;
  }

  // The order of these three matters. The log is there to catch the boot, the folder exists before
  // the game is built on its path, and both outlive the game because members are destroyed in
  // reverse.
  LogCapture log;
  TempDir dir;
  BootedGame game{dir.path(), VideoChannel()};
};

TEST_F(SkinSceneTest, OpensOnTheNormalTabAtTheWornSkinsPageWithItsCellMarked) {
  // The skin is owned and worn before the scene opens, because the opening page and the marked
  // cell depend on it.
  Service::Skin()->CreatePlayerSkin(kKnight);
  Service::Player()->SetPlayerSkinId(kKnight);
  OpenSkinScene();

  EXPECT_EQ(View().shownKind(), SkinType::Normal);
  SkinScrollView& grid = *View()._scrollView;
  // 14 normal skins: pages of 6, 6 and 2, and a dot for each.
  ASSERT_EQ(grid.pageCount(), 3);
  EXPECT_EQ(grid.pageDots().size(), 3u);
  // The index counts from 0, so 1 is the second page.
  EXPECT_EQ(grid.scroller->selectedIndex(), 1) << "the seventh to twelfth skins are on the second page";
  EXPECT_EQ(grid.pageDots()[1]->color(), SkinScrollView::kCurrentDotColor);
  EXPECT_EQ(grid.pageDots()[0]->color(), SkinScrollView::kOtherDotColor);
  ASSERT_NE(Cell("SkinKnight"), nullptr);
  EXPECT_TRUE(Cell("SkinKnight")->_selectImage->activeSelf());
  EXPECT_FALSE(Cell("SkinBasic")->_selectImage->activeSelf());
  EXPECT_EQ(ModelName(), "SkinKnight");
  EXPECT_TRUE(Shown("UnlockSkinBtn"));
  EXPECT_FALSE(Shown("UnlockItemBtn"));
  EXPECT_EQ(Caption("UnlockSkinBtn"), std::to_string(kNormalSkinPrice));
  EXPECT_TRUE(ZorvPopupManager::InstanceIfAny()->_wallet->gameObject()->activeSelf());
  EXPECT_FALSE(ZorvPopupManager::InstanceIfAny()->_key->gameObject()->activeSelf());
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
  // Repeats each error as a failure of its own, so the report carries the messages and not just
  // their count.
  for (const auto& entry : log.Entries()) {
    if (entry.level == engine::LogLevel::Error) ADD_FAILURE() << entry.message;
  }
}

TEST_F(SkinSceneTest, TabsShowTheirKindAndKeepTheItemButtonOnlyFromTheItemTab) {
  OpenSkinScene();
  // One grid serves all three tabs and changes its pages in place, so this reference is used
  // across the tab changes below.
  SkinScrollView& grid = *View()._scrollView;

  ASSERT_TRUE(game.Click("SpecialTabBtn"));
  EXPECT_EQ(View().shownKind(), SkinType::Special);
  // Four cells fit on a single page of six.
  EXPECT_EQ(grid.pageCount(), 1) << "four special skins are open to this version, one is not";
  EXPECT_NE(Cell("SpecialPanda"), nullptr);
  EXPECT_EQ(Cell("SpecialMecha"), nullptr);
  EXPECT_FALSE(Shown("UnlockSkinBtn"));
  EXPECT_FALSE(Shown("UnlockItemBtn")) << "from the normal tab no buy button stays";
  EXPECT_TRUE(Shown("SpecialTabBtn/Underline"));
  EXPECT_FALSE(Shown("NormalTabBtn/Underline"));

  ASSERT_TRUE(game.Click("ItemTabBtn"));
  EXPECT_EQ(View().shownKind(), SkinType::Item);
  EXPECT_EQ(grid.pageCount(), 2);
  // Eight items fill six cells and then two, so on page index 1 the cells 0 and 1 are in use. Cell
  // 2 is still there but switched off.
  EXPECT_EQ(grid.Pages()[1]->_skinCells[2]->gameObject()->activeSelf(), false) << "8 items: the second page has 2";
  EXPECT_TRUE(Shown("UnlockItemBtn"));
  EXPECT_FALSE(Shown("UnlockSkinBtn"));
  EXPECT_EQ(Caption("UnlockItemBtn"), std::to_string(kItemSkinPrice));
  EXPECT_TRUE(Cell("ItemBanana")->_quetion->activeSelf()) << "a locked item shows its question mark";

  // The special tab is opened again, this time from the item tab. What it shows of the buy buttons
  // depends on the tab the player came from, hence the opposite result to the first visit.
  ASSERT_TRUE(game.Click("SpecialTabBtn"));
  EXPECT_TRUE(Shown("UnlockItemBtn")) << "the item button keeps its state on the special tab";

  ASSERT_TRUE(game.Click("NormalTabBtn"));
  EXPECT_EQ(grid.pageCount(), 3);
  EXPECT_EQ(grid.scroller->selectedIndex(), 0);
}

TEST_F(SkinSceneTest, AnOwnedSkinIsWornAndAnOwnedItemEquippedByATapALockedOneDoesNothing) {
  // CreatePlayerSkin gives ownership without taking coins or putting the skin on, so wearing it is
  // left to the tap.
  Service::Skin()->CreatePlayerSkin(kChef);
  Service::Skin()->CreatePlayerSkin(kBanana);
  OpenSkinScene();

  EXPECT_FALSE(game.Click(SkinCell::NameFor("SkinSporty"))) << "a locked normal skin is not pressable";
  EXPECT_EQ(Service::Player()->PlayerSkinId(), kBasic);

  ASSERT_TRUE(game.Click(SkinCell::NameFor("SkinChef")));
  EXPECT_EQ(Service::Player()->PlayerSkinId(), kChef);
  EXPECT_EQ(ModelName(), "SkinChef");
  EXPECT_TRUE(Cell("SkinChef")->_selectImage->activeSelf());

  ASSERT_TRUE(game.Click("ItemTabBtn"));
  ASSERT_TRUE(game.Click(SkinCell::NameFor("ItemBanana")));
  // The item and the body skin are stored separately: equipping the banana must leave the chef on.
  EXPECT_EQ(Service::Player()->PlayerItemId(), kBanana);
  EXPECT_EQ(Service::Player()->PlayerSkinId(), kChef);
  EXPECT_EQ(ModelName(), "SkinChef") << "an item does not change the body on the stand";

  // After a restart the values come from the save file, which shows that each tap was stored and
  // not just held in memory.
  game.Restart();
  EXPECT_EQ(Service::Player()->PlayerSkinId(), kChef);
  EXPECT_EQ(Service::Player()->PlayerItemId(), kBanana);
}

TEST_F(SkinSceneTest, ARandomSkinIsBoughtOnceForItsPriceOwnedWornAndInTheFile) {
  struct Case {
    const char* tab;
    const char* button;
    SkinType kind;
    int price;
    int32_t drawn;
  };
  // Both purchases run on one save, so the item case begins with the results of the normal one.
  for (const Case& c : {Case{"NormalTabBtn", "UnlockSkinBtn", SkinType::Normal, kNormalSkinPrice, kSporty},
                        Case{"ItemTabBtn", "UnlockItemBtn", SkinType::Item, kItemSkinPrice, kBanana}}) {
    SCOPED_TRACE(c.button);
    // The wallet starts at 1000 + 250 = 1250 for the skin and at 600 + 250 = 850 for the item, so
    // one payment leaves 250 in both cases.
    SetCoins(c.price + 250);
    OpenSkinScene();
    // Taken before the purchase, so that the growth by exactly one can be checked whatever was
    // owned already.
    const std::vector<int32_t> ownedBefore = OwnedOf(c.kind);
    ASSERT_TRUE(game.Click(c.tab));
    // A double tap: the second tap comes a frame after the first.
    ASSERT_TRUE(game.Click(c.button));
    // The result is ignored on purpose: the button may or may not still take a press, but one
    // payment and one new skin are all that may follow.
    game.Click(c.button);
    EXPECT_EQ(Service::Player()->Coin(), 250);
    EXPECT_EQ(OwnedOf(c.kind).size(), ownedBefore.size() + 1);
    EXPECT_TRUE(Service::Skin()->IsPlayerUnlock(c.drawn));
    const int32_t chosen =
        c.kind == SkinType::Item ? Service::Player()->PlayerItemId() : Service::Player()->PlayerSkinId();
    EXPECT_EQ(chosen, c.drawn);
    EXPECT_EQ(ZorvPopupManager::InstanceIfAny()->_wallet->_coin->text(), "250");
    // The new skin is revealed on its stand, which then settles to its size.
    const auto* stand = engine::GameObject::Find(std::string(SkinScene::kStandName) + "/" + SkinScene::kTurntableName);
    ASSERT_NE(stand, nullptr);
    EXPECT_TRUE(stand->GetComponent<SkinTurntable>()->revealing());
    // The extra tenth of a second carries the frames safely past the end of the reveal.
    game.StepSeconds(SkinTurntable::kRevealSeconds + 0.1);
    EXPECT_FALSE(stand->GetComponent<SkinTurntable>()->revealing());
    EXPECT_FLOAT_EQ(stand->transform()->localScale().x, 1.0f);

    // `stand` belongs to the scene that ends here and must not be used after this line.
    game.Restart();
    EXPECT_EQ(Service::Player()->Coin(), 250) << "the payment is in the file";
    EXPECT_TRUE(Service::Skin()->IsPlayerUnlock(c.drawn)) << "so is the skin";
    EXPECT_EQ(c.kind == SkinType::Item ? Service::Player()->PlayerItemId() : Service::Player()->PlayerSkinId(),
              c.drawn);
  }
}

TEST_F(SkinSceneTest, WithTooFewCoinsTheBuyButtonSaysSoForAMomentAndTakesNothing) {
  // One coin short, 999 against 1000, tests the edge of the price check.
  SetCoins(kNormalSkinPrice - 1);
  OpenSkinScene();
  const std::vector<int32_t> ownedBefore = OwnedOf(SkinType::Normal);
  // The button can be pressed even with too few coins, since the press is what brings up the
  // message. The buy button of the special dialog behaves differently.
  ASSERT_TRUE(game.Click("UnlockSkinBtn"));
  EXPECT_EQ(Service::Player()->Coin(), kNormalSkinPrice - 1);
  EXPECT_EQ(OwnedOf(SkinType::Normal), ownedBefore);
  EXPECT_EQ(Service::Player()->PlayerSkinId(), kBasic);
  EXPECT_TRUE(Shown("NonPaySkinText"));
  // The two steps bracket the moment the text goes: it is still up after 1.4 s and gone after 1.6
  // s.
  game.StepSeconds(1.4);
  EXPECT_TRUE(Shown("NonPaySkinText"));
  game.StepSeconds(0.2);
  EXPECT_FALSE(Shown("NonPaySkinText"));
}

TEST_F(SkinSceneTest, ASpecialSkinIsBoughtAtItsOwnPriceInItsDialog) {
  SetCoins(1300);
  OpenSkinScene();
  std::vector<std::string> popupLines;
  // AddTo ties the subscription to this scene's presenter. The lambda writes to a local vector, so
  // it must not run once the test has returned.
  GameReport::Popups()
      .Subscribe([&popupLines](const PopupChange& change) {
        popupLines.push_back(change.Name + (change.Shown ? " shown" : " hidden"));
      })
      .AddTo(&Presenter());
  ASSERT_TRUE(game.Click("SpecialTabBtn"));
  ASSERT_TRUE(game.Click(SkinCell::NameFor("SpecialPanda")));
  // The dialog is given half a second to open before its contents are checked, and the same again
  // to close.
  game.StepSeconds(0.5);
  ASSERT_TRUE(Shown("SpecialSkinPopup"));
  EXPECT_EQ(Named("SpecialSkinPopup/Window/GetCoinBtn/CoinText")->GetComponent<engine::Text>()->text(), "1200");

  ASSERT_TRUE(game.Click("GetCoinBtn"));
  game.Click("GetCoinBtn");
  // 1300 - 1200 = 100: the second tap has taken nothing more.
  EXPECT_EQ(Service::Player()->Coin(), 100);
  EXPECT_TRUE(Service::Skin()->IsPlayerUnlock(kPanda));
  EXPECT_EQ(Service::Player()->PlayerSkinId(), kPanda);
  EXPECT_EQ(ModelName(), "SpecialPanda");
  EXPECT_EQ(View().shownKind(), SkinType::Special);
  EXPECT_FALSE(Shown("GetCoinBtn")) << "a bought skin is not offered again";
  ASSERT_TRUE(game.Click("CloseBtn"));
  game.StepSeconds(0.5);
  EXPECT_FALSE(Shown("SpecialSkinPopup"));
  // The exact list shows that the dialog opened and closed once each and that no other popup was
  // reported.
  EXPECT_EQ(popupLines, (std::vector<std::string>{"SpecialSkinPopup shown", "SpecialSkinPopup hidden"}));

  game.Restart();
  EXPECT_EQ(Service::Player()->Coin(), 100);
  EXPECT_TRUE(Service::Skin()->IsPlayerUnlock(kPanda));
  EXPECT_EQ(Service::Player()->PlayerSkinId(), kPanda);
}

TEST_F(SkinSceneTest, ASpecialSkinDearerThanTheWalletHasAnInertBuyButton) {
  // One coin below the price of 1200.
  SetCoins(1199);
  OpenSkinScene();
  ASSERT_TRUE(game.Click("SpecialTabBtn"));
  ASSERT_TRUE(game.Click(SkinCell::NameFor("SpecialPanda")));
  game.StepSeconds(0.5);
  ASSERT_TRUE(Shown("GetCoinBtn")) << "the price shows, the button is there";
  // Here the press itself is refused, so no message follows and the wallet is left alone.
  EXPECT_FALSE(game.Click("GetCoinBtn"));
  EXPECT_EQ(Service::Player()->Coin(), 1199);
  EXPECT_FALSE(Service::Skin()->IsPlayerUnlock(kPanda));
}

TEST_F(SkinSceneTest, TheBackButtonReturnsToTheRace) {
  OpenSkinScene();
  ASSERT_TRUE(game.Click("BackBtn"));
  // The scene change gets a frame to take effect before the active scene is read.
  game.Step();
  EXPECT_EQ(BootedGame::ActiveScene(), GlobalSceneName::InGame);
}

// On the channels without videos the skin scene hands out every normal and item skin.
TEST(SkinSceneOnATestChannelTest, EveryNormalAndItemSkinIsGivenNoneIsLeftToBuyAndWhatWasWornStaysOn) {
  TempDir dir;
  // With no config passed, the game runs on the simulator's default channel.
  BootedGame game(dir.path());
  ASSERT_TRUE(game.booted());
  // Read before the scene opens, because the giving of the skins must not change what is worn.
  const int32_t worn = Service::Player()->PlayerSkinId();
  const int32_t carried = Service::Player()->PlayerItemId();
  game.LoadScene(GlobalSceneName::Skin);
  EXPECT_EQ(Service::Player()->PlayerSkinId(), worn);
  EXPECT_EQ(Service::Player()->PlayerItemId(), carried);
  for (SkinType kind : {SkinType::Normal, SkinType::Item}) {
    for (const SkinEntity& skin : Service::Skin()->GetSkinTypeList(kind))
      EXPECT_TRUE(Service::Skin()->IsPlayerUnlock(skin.Id)) << skin.Name;
  }
  // Special skins are outside the gift and stay locked.
  EXPECT_FALSE(Service::Skin()->IsPlayerUnlock(kPanda));
  const engine::GameObject* buy = engine::GameObject::Find("UnlockSkinBtn");
  // Either a missing button or a hidden one satisfies this.
  EXPECT_TRUE(buy == nullptr || !buy->activeInHierarchy());
}

}  // namespace
