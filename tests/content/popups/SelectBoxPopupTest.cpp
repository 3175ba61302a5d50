// The treasure chest played through taps on a booted game with a real database: what the boxes
// pay is what the dialog shows, the keys and their refill, and the file afterwards.
#include "game/data/entity/BoxCoinEntity.h"
#include "game/popups/SelectBoxPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Ui.h"
#include "game/data/entity/PlayerSkinEntity.h"
#include "game/services/PlayerService.h"
#include "game/services/SkinService.h"
#include "game/services/TreasureChest.h"
#include "tests/content/popups/DialogGame.h"

namespace {

constexpr const char* kRetry = "ZorvPopupManager/Root/SelectBoxPopup/Window/BtnGroup/RetryBlock/RetryKeyBtn";

// Unlike a fixture that boots on its own, this one starts with no game: each test calls Start()
// first, with the device it needs.
class SelectBoxPopupTest : public ::testing::Test {
 protected:
  void Start(Nalvex::DesktopSdkConfig device = {}) {
    game.reset();  // one game at a time: the old one ends before the new one boots
    game = std::make_unique<DialogGame>(std::move(device));
  }

  // The 30 frames are half a second. The returned pointer is good only until the game restarts.
  SelectBoxPopup* Open(const std::optional<SkinEntity>& skin) {
    SelectBoxPopup* chest = SelectBoxPopup::Open(skin);
    game->Step(30);  // opened, and every box idles
    return chest;
  }
  // Only the click itself is checked, not its effect. A tap on an opened box or without a key also
  // counts as clicked, and the tests look at the outcome themselves.
  void TapBox(int index) {
    EXPECT_TRUE(engine::Ui::Click("ZorvPopupManager/Root/SelectBoxPopup/Window/Boxes/Box" + std::to_string(index)))
        << game->ClickNotes();
    game->Step(2);
  }
  // Taps the closed boxes one after another, the prize box first when asked.
  std::vector<int> TapClosedBoxes(SelectBoxPopup& chest, int count, bool prizeFirst = false) {
    // The boxes are chosen before the first tap, in ascending order after the prize. With the
    // prize in box 4 and a count of 3 the taps go to 4, 0, 1. The result lists what was tapped,
    // which without keys is not what was opened, and is shorter than the count when too few boxes
    // are closed.
    std::vector<int> order;
    if (prizeFirst && chest.SkinBoxIndex() >= 0) order.push_back(chest.SkinBoxIndex());
    for (int i = 0; i < 9 && static_cast<int>(order.size()) < count; ++i) {
      if (!chest._boxCells[i]->IsOpen() && std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);
    }
    for (const int i : order) TapBox(i);
    return order;
  }
  // The prize box is summed like the others, so a comparison with the balance also requires its
  // Coin() to add nothing.
  static int CoinsOf(const SelectBoxPopup& chest, const std::vector<int>& boxes) {
    int sum = 0;
    for (const int i : boxes) sum += chest._boxCells[i]->Coin();
    return sum;
  }
  // Counts what the dialog displays, so it can be held against KeyCount(), the number behind it.
  static int LitKeys(const SelectBoxPopup& chest) {
    return static_cast<int>(
        std::count_if(chest._keyCells.begin(), chest._keyCells.end(), [](const auto& key) { return key->IsLit(); }));
  }
  // Tells whether the group is switched on, whatever its transparency; it is already true while
  // the group is still fading in.
  static bool GroupShown(const SelectBoxPopup& chest) { return chest._btnGroup->gameObject()->activeSelf(); }
  // The first skin of the type in the master list's order that the player does not own, or nothing
  // when all are owned. It is a copy, so it stays usable across a restart.
  static std::optional<SkinEntity> FirstSkinOnOffer(SkinType type) {
    for (const SkinEntity& skin : DialogGame::Model().SkinList) {
      if (skin.SkinType == type && !Service::Skin()->IsPlayerUnlock(skin.Id)) return skin;
    }
    return std::nullopt;
  }

  std::unique_ptr<DialogGame> game;
};

TEST_F(SelectBoxPopupTest, WithAPrizeOneBoxHoldsTheSkinWhichIsWornOrEquippedAndSaved) {
  for (const SkinType type : {SkinType::Normal, SkinType::Item}) {
    Start();
    // Needs the game just started, since both the list and the ownership come from it.
    const std::optional<SkinEntity> prize = FirstSkinOnOffer(type);
    ASSERT_TRUE(prize);
    SelectBoxPopup* chest = Open(prize);
    ASSERT_NE(chest, nullptr);
    // The index is used as a subscript below, so a chest without a prize box must end the test
    // here.
    ASSERT_GE(chest->SkinBoxIndex(), 0);
    int skinBoxes = 0;
    for (const auto& box : chest->_boxCells) skinBoxes += box->HoldsSkin() ? 1 : 0;
    EXPECT_EQ(skinBoxes, 1);
    EXPECT_TRUE(chest->_rawImage->gameObject()->activeSelf()) << "the prize's picture";
    EXPECT_FALSE(chest->_coinImage->gameObject()->activeSelf());
    EXPECT_NE(chest->SkinModel(), nullptr) << "the prize's model stands before the dialog's camera";
    EXPECT_EQ(chest->_boxCells[chest->SkinBoxIndex()]->_skinImage->texture(), chest->_renderTexture);

    const int coinsBefore = Service::Player()->Coin();
    // Three taps use up the three keys the chest opens with: the prize and two coin boxes.
    const std::vector<int> opened = TapClosedBoxes(*chest, 3, /*prizeFirst=*/true);
    EXPECT_EQ(Service::Player()->Coin(), coinsBefore + CoinsOf(*chest, opened)) << "the skin box pays no coins";
    EXPECT_EQ(chest->KeyCount(), 0);
    EXPECT_EQ(LitKeys(*chest), 0);
    EXPECT_TRUE(GroupShown(*chest)) << "the refill block fades in";
    // Time for the fade to finish, after which the group must be fully opaque.
    game->StepSeconds(0.4);
    EXPECT_FLOAT_EQ(chest->_btnGroup->alpha(), 1.0f);

    // Taken before the restart, which also ends the dialog; from there on the chest pointer is not
    // used.
    const int expectedCoins = Service::Player()->Coin();
    game->Restart();
    EXPECT_TRUE(Service::Skin()->IsPlayerUnlock(prize->Id));
    EXPECT_EQ(Service::Player()->Coin(), expectedCoins);
    if (type == SkinType::Normal) {
      EXPECT_EQ(Service::Player()->PlayerSkinId(), prize->Id) << "worn";
    } else {
      EXPECT_EQ(Service::Player()->PlayerItemId(), prize->Id) << "equipped";
    }
  }
}

TEST_F(SelectBoxPopupTest, WithoutAPrizeEveryBoxShowsCoinsFromTheMastersAndTheCoinImageStandsInstead) {
  Start();
  SelectBoxPopup* chest = Open(std::nullopt);
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->SkinBoxIndex(), -1);
  EXPECT_FALSE(chest->_rawImage->gameObject()->activeSelf());
  EXPECT_TRUE(chest->_coinImage->gameObject()->activeSelf());
  std::multiset<int> masters;
  for (const auto& row : DialogGame::Model().BoxCoinList) masters.insert(row.Coin);
  for (const auto& box : chest->_boxCells) {
    EXPECT_FALSE(box->HoldsSkin());
    // A second box with the same amount would find 0 here, because its row has been taken out. The
    // 1 also relies on the amounts in the masters being distinct.
    EXPECT_EQ(masters.count(box->Coin()), 1u) << box->Coin();
    masters.erase(masters.find(box->Coin()));  // each row at most once
    EXPECT_EQ(box->_coin->text(), std::to_string(box->Coin()));
    EXPECT_TRUE(box->_coinItem->activeSelf());
    EXPECT_FALSE(box->_skinItem->activeSelf());
  }
}

TEST_F(SelectBoxPopupTest, NineKeysOpenNineBoxesThenOnlyTheCloseButtonIsLeft) {
  Start();
  SelectBoxPopup* chest = Open(std::nullopt);
  ASSERT_NE(chest, nullptr);
  const int coinsBefore = Service::Player()->Coin();
  std::vector<int> opened;
  // Three rounds of three keys with a refill after the first and the second: 3 + 2 * 3 = 9,
  // exactly the number of boxes.
  for (int refill = 0; refill <= 2; ++refill) {
    const std::vector<int> now = TapClosedBoxes(*chest, 3);
    opened.insert(opened.end(), now.begin(), now.end());
    // A tap on an opened box does nothing and costs no key.
    TapBox(now.front());
    EXPECT_EQ(chest->KeyCount(), 0);
    if (refill < 2) {
      EXPECT_TRUE(chest->_retryKeyBtn->transform()->parent()->gameObject()->activeSelf());
      ASSERT_TRUE(engine::Ui::Click(kRetry));  // "common": the video pays at once
      // Covers the fading out of the button group, which has to be gone before the next round.
      game->StepSeconds(0.4);
      EXPECT_EQ(chest->KeyCount(), 3);
      EXPECT_EQ(LitKeys(*chest), 3);
      EXPECT_FALSE(GroupShown(*chest)) << "faded out";
    }
  }
  EXPECT_EQ(chest->RetryCount(), 2);
  // The block around the button is what gets hidden, so its parent is checked and not the button's
  // own state.
  EXPECT_FALSE(chest->_retryKeyBtn->transform()->parent()->gameObject()->activeSelf()) << "no third refill";
  EXPECT_TRUE(chest->CloseBtn->gameObject()->activeInHierarchy());
  EXPECT_EQ(Service::Player()->Coin(), coinsBefore + CoinsOf(*chest, opened));
  // One reward and one report for each of the two refills.
  EXPECT_EQ(game->RewardsSent("TreasureKey"), 2);
  EXPECT_EQ(game->VideoRewardsReported("rotary_mfzs"), 2);
}

TEST_F(SelectBoxPopupTest, WithoutKeysABoxOnlyShowsTheTipForTwoSeconds) {
  Start();
  SelectBoxPopup* chest = Open(std::nullopt);
  TapClosedBoxes(*chest, 3);
  const int coins = Service::Player()->Coin();
  // The first box still closed. Three of nine are open, so there is always one, here box 3.
  const int closed = [&] {
    for (int i = 0; i < 9; ++i)
      if (!chest->_boxCells[i]->IsOpen()) return i;
    return -1;
  }();
  TapBox(closed);
  EXPECT_FALSE(chest->_boxCells[closed]->IsOpen());
  EXPECT_EQ(Service::Player()->Coin(), coins);
  EXPECT_TRUE(chest->_boxCells[closed]->_notKeyTip->gameObject()->activeSelf());
  // Counted on top of the two frames after the tap, so the tip's two seconds have surely run out.
  game->StepSeconds(2.1);
  EXPECT_FALSE(chest->_boxCells[closed]->_notKeyTip->gameObject()->activeSelf());
}

TEST_F(SelectBoxPopupTest, TwoQuickTapsOnTheRefillGrantThreeKeysOnce) {
  // On this channel the video takes time, so the second tap comes while the first still waits; on
  // "common" the first would be paid before it.
  Start(Device("vivo"));
  SelectBoxPopup* chest = Open(std::nullopt);
  TapClosedBoxes(*chest, 3);
  ASSERT_TRUE(engine::Ui::Click(kRetry));
  ASSERT_TRUE(engine::Ui::Click(kRetry));
  game->StepSeconds(1.5);  // the video plays and answers both waiting taps at once
  // Three keys, not six: both taps are answered, but only one may refill the chest.
  EXPECT_EQ(chest->KeyCount(), 3);
  EXPECT_EQ(chest->RetryCount(), 1);
  EXPECT_EQ(game->RewardsSent("TreasureKey"), 1);
  EXPECT_EQ(game->VideoRewardsReported("rotary_mfzs"), 1);
}

TEST_F(SelectBoxPopupTest, AVideoThatFailsGrantsNothingAndLeavesTheChestAsItWas) {
  Start(Device("vivo", /*videoSucceeds=*/false));
  SelectBoxPopup* chest = Open(std::nullopt);
  TapClosedBoxes(*chest, 3);
  ASSERT_TRUE(engine::Ui::Click(kRetry));
  game->StepSeconds(1.5);
  EXPECT_EQ(chest->KeyCount(), 0);
  EXPECT_EQ(chest->RetryCount(), 0);
  EXPECT_TRUE(GroupShown(*chest));
  // The group has not faded out, so the player can try the refill again.
  EXPECT_FLOAT_EQ(chest->_btnGroup->alpha(), 1.0f);
  EXPECT_EQ(game->RewardsSent("TreasureKey"), 0);
  const int coins = Service::Player()->Coin();
  // With no key left the tap opens nothing, which the unchanged balance shows.
  TapClosedBoxes(*chest, 1);
  EXPECT_EQ(Service::Player()->Coin(), coins) << "the boxes still need a key";
}

TEST_F(SelectBoxPopupTest, WithoutAKeyVideoReadyTheRefillIsNotOffered) {
  Nalvex::DesktopSdkConfig device = Device("vivo");
  // The only position ready is the one that refill rewards are reported under, and that is not
  // enough: the refill has to stay hidden without its own video.
  device.readyPositions = std::set<std::string>{"rotary_mfzs"};
  Start(device);
  SelectBoxPopup* chest = Open(std::nullopt);
  EXPECT_FALSE(chest->_keyArea->activeSelf());
  EXPECT_FALSE(chest->_getItemBtn->activeSelf());
}

}  // namespace

// A chest the progress holds open (the game stopped with it up) comes back by itself at the next
// start with the tries it had left: here no key and one refill, so only the last refill is
// offered, and what it grants is kept in the progress until the chest is closed.
TEST_F(SelectBoxPopupTest, AChestKeptOpenComesBackWithTheKeysAndRefillsItHadLeft) {
  Start();
  // Sets the progress directly to the number of keys that opens a chest, instead of collecting
  // them in races.
  DialogGame::Record().Key = TreasureChest::kKeysToOpen;
  TreasureChest::Open();
  // Three keys used, one refill, three more used: that leaves no key and one of the two refills.
  // No dialog is involved, only the progress.
  for (int key = 0; key < 3; ++key) TreasureChest::UseKey();
  TreasureChest::Refill();
  for (int key = 0; key < 3; ++key) TreasureChest::UseKey();
  // Each restart destroys the dialog, so the chest must be taken from this result again. It is
  // null when the start brought no chest back.
  const auto reopened = [this] {
    game->Restart();
    game->Step(30);
    return engine::Object::FindObjectOfType<SelectBoxPopup>();
  };

  SelectBoxPopup* chest = reopened();
  ASSERT_NE(chest, nullptr) << "opened again over the start screen";
  EXPECT_EQ(chest->KeyCount(), 0);
  EXPECT_EQ(chest->RetryCount(), 1);
  EXPECT_EQ(LitKeys(*chest), 0);
  EXPECT_TRUE(GroupShown(*chest)) << "the refill and the close button";
  ASSERT_TRUE(engine::Ui::Click(kRetry)) << game->ClickNotes();  // "common": the video pays at once
  game->StepSeconds(0.4);
  EXPECT_EQ(chest->KeyCount(), 3);

  chest = reopened();
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->KeyCount(), 3);
  // The refill just granted and its three keys were kept, although the game ended without the
  // chest being closed.
  EXPECT_EQ(chest->RetryCount(), 2);
  chest->Hide();
  // Gives the dialog time to finish closing before the progress is checked.
  game->StepSeconds(1.0);
  EXPECT_FALSE(TreasureChest::IsOpen()) << "closed by the player: its keys are gone";
  EXPECT_EQ(DialogGame::Record().Key, 0);
  // A closed chest must not return at the next start.
  EXPECT_EQ(reopened(), nullptr);
}
