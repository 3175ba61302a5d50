/*
 * Tests which skin a player is given next and how owned skins are stored. A fixed skin table
 * replaces the shipped one, and the owned list is cut down to its seeded row. The gauge then picks
 * a skin by release order, with a random draw among unowned, unlocked skins as the fallback or as
 * the main rule. Owning a skin goes through CreatePlayerSkin, which also saves, while the gauge
 * and the table are changed in memory only.
 */
#include "game/services/SkinService.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Random.h"
#include "game/services/PlayerService.h"
#include "tests/game/services/StageFixtures.h"
#include "tests/support/BootedGame.h"
#include "tests/support/LogCapture.h"

namespace {

// The default version counts as unlocked; tests lock a skin by overwriting it with kLockedVersion.
SkinEntity MakeSkin(int32_t id, SkinType type, int32_t releaseOrder, int32_t sortOrder = 0,
                    const std::string& version = "1.0.0") {
  SkinEntity skin;
  skin.Id = id;
  skin.Name = "Skin" + std::to_string(id);
  skin.SkinType = type;
  skin.ReleaseOrder = releaseOrder;
  skin.SortOrder = sortOrder;
  skin.VersionAndroid = version;
  return skin;
}

std::vector<int32_t> IdsOf(const std::vector<SkinEntity>& skins) {
  std::vector<int32_t> ids;
  for (const auto& skin : skins) ids.push_back(skin.Id);
  return ids;
}

// Normal skins 101 to 104 in release order 1 to 4, item skins 201 and 202, a special skin 301,
// and the seeded row the only one owned.
class SkinServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests also reach rows by position: index 0 is skin 101 and index 3 is skin 104. Skins
    // 101 and 103 share sort order 3 on purpose, to show how ties are ordered.
    BootedGame::Model().SkinList = {
        MakeSkin(101, SkinType::Normal, 1, 3), MakeSkin(102, SkinType::Normal, 2, 1),
        MakeSkin(103, SkinType::Normal, 3, 3), MakeSkin(104, SkinType::Normal, 4, 2),
        MakeSkin(201, SkinType::Item, 1),      MakeSkin(202, SkinType::Item, 2),
        MakeSkin(301, SkinType::Special, 0),
    };
    auto& owned = BootedGame::Model().PlayerSkinList;
    owned.RemoveAll([](const PlayerSkinEntity& row) { return row.SkinId != 0; });
    // Random release is off by default here, so the gauge decides. One filling takes 5 points.
    BootedGame::SetParam("is_random_release_skin_gacha", 0);
    BootedGame::SetParam("show_normal_skin_popup_by_gift_param", 5);
  }
  static SkinService& Skins() { return *Service::Skin(); }
  // Writes the cached record directly, with no save.
  static void SetGauge(int32_t points) { BootedGame::Record().PlayerNormalSkinParamCount = points; }

  LogCapture log;
  BootedGame game;
};

}  // namespace

TEST_F(SkinServiceTest, TheGaugeGivesTheSkinOfTheNextReleaseOrder) {
  // 12 / 5 gives 2 full gauges, and the next release order is 2 + 1 = 3.
  SetGauge(12);  // filled twice: release order 3
  EXPECT_EQ(Skins().GetGachaSkin(SkinType::Normal)->Id, 103);
  SetGauge(0);
  EXPECT_EQ(Skins().GetGachaSkin(SkinType::Normal)->Id, 101);
  // A gauge size of 0 must not be divided by. It counts as zero fillings, so 40 points still give
  // release order 1.
  BootedGame::SetParam("show_normal_skin_popup_by_gift_param", 0);
  SetGauge(40);
  EXPECT_EQ(Skins().GetGachaSkin(SkinType::Normal)->Id, 101) << "no gauge size counts as never filled";
}

TEST_F(SkinServiceTest, AnOwnedOrUsedUpReleaseOrderGivesARandomSkinOnOffer) {
  // Leaving 102 as the only unowned normal skin makes the random fallback predictable.
  for (int32_t owned : {101, 103, 104}) Skins().CreatePlayerSkin(owned);
  // 20 / 5 + 1 = 5, and the table ends at 4.
  SetGauge(20);  // release order 5: beyond the last one
  EXPECT_EQ(Skins().GetGachaSkin(SkinType::Normal)->Id, 102);
  SetGauge(10);  // release order 3: owned already
  EXPECT_EQ(Skins().GetGachaSkin(SkinType::Normal)->Id, 102);
  Skins().CreatePlayerSkin(102);
  EXPECT_FALSE(Skins().GetGachaSkin(SkinType::Normal)) << "nothing left on offer";
}

TEST_F(SkinServiceTest, RandomGachaDrawsOnlySkinsOnOfferAndRepeatsWithItsSeed) {
  BootedGame::SetParam("is_random_release_skin_gacha", 1);
  Skins().CreatePlayerSkin(101);
  BootedGame::Model().SkinList[3].VersionAndroid = kLockedVersion;  // 104
  const auto draws = [] {
    std::vector<int32_t> ids;
    // The result is used unchecked, which holds because two skins stay on offer and drawing does
    // not make them owned.
    for (int i = 0; i < 30; ++i) ids.push_back(Service::Skin()->GetGachaSkin(SkinType::Normal)->Id);
    return ids;
  };
  engine::Random::InitState(77);
  const auto first = draws();
  // 101 is owned and 104 is locked, so over 30 draws only 102 and 103 may turn up, and both must.
  EXPECT_EQ(std::set<int32_t>(first.begin(), first.end()), (std::set<int32_t>{102, 103}));
  // Setting the same seed again must give the same 30 ids in the same order.
  engine::Random::InitState(77);
  EXPECT_EQ(draws(), first);
}

TEST_F(SkinServiceTest, MakingAnOwnedSkinOwnedAddsNothingAndSavesNothing) {
  Skins().CreatePlayerSkin(101);
  EXPECT_TRUE(Skins().IsPlayerUnlock(101));
  // Taken before the unsaved row is added, as the base for both counts below.
  const auto savedRows = game.SavedRows<PlayerSkinEntity>().size();
  // A row added in memory only: a save would write it.
  PlayerSkinEntity unsaved;
  unsaved.Id = BootedGame::Model().PlayerSkinList.CreateIndex();
  unsaved.SkinId = 999;
  BootedGame::Model().PlayerSkinList.Add(unsaved);
  const auto count = Skins().GetPlayerSkinListCount();

  Skins().CreatePlayerSkin(101);
  EXPECT_EQ(Skins().GetPlayerSkinListCount(), count);
  EXPECT_EQ(game.SavedRows<PlayerSkinEntity>().size(), savedRows) << "no save ran";
  Skins().CreatePlayerSkin(102);
  // The two extra rows are the new skin 102 and the row for 999 that had waited in memory.
  EXPECT_EQ(game.SavedRows<PlayerSkinEntity>().size(), savedRows + 2) << "a new skin saves the whole list";
}

TEST_F(SkinServiceTest, TreasureSkinsAreItemsOnlyOnceEveryNormalSkinIsTaken) {
  // The draw is random, so ten tries make a stray item skin likely to show.
  for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(Skins().GetLockSkinGacha()->SkinType, SkinType::Normal);
  for (int32_t id : {101, 102, 103}) Skins().CreatePlayerSkin(id);
  BootedGame::Model().SkinList[3].VersionAndroid = kLockedVersion;  // 104 is locked
  // False means that no normal skin is left to win: three are owned and the fourth is locked. From
  // here on the draw moves to item skins.
  EXPECT_FALSE(Skins().IsLockSkinData());
  for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(Skins().GetLockSkinGacha()->SkinType, SkinType::Item);
  Skins().CreatePlayerSkin(201);
  Skins().CreatePlayerSkin(202);
  EXPECT_FALSE(Skins().GetLockSkinGacha());
}

TEST_F(SkinServiceTest, DeletingAllSkinsLeavesNoRowsSkinOneAndAGaugeOfOne) {
  Skins().CreatePlayerSkin(101);
  // A value far from 1 makes the reset of the gauge visible.
  SetGauge(33);
  Skins().DeleteAllPlayerSkin();
  EXPECT_EQ(Skins().GetPlayerSkinListCount(), 0) << "not even the seeded row";
  EXPECT_TRUE(game.SavedRows<PlayerSkinEntity>().empty());
  EXPECT_EQ(game.SavedRecord().PlayerSkinId, 1);
  EXPECT_EQ(game.SavedRecord().PlayerNormalSkinParamCount, 1);
}

TEST_F(SkinServiceTest, ListsOfATypeLeaveOutLockedSkins) {
  BootedGame::Model().SkinList[0].VersionAndroid = kLockedVersion;  // 101
  // This list keeps table order, whereas GetSkinTypeList sorts: 102, 104 and 103 have sort orders
  // 1, 2 and 3.
  EXPECT_EQ(IdsOf(Skins().GetVersionUnlockSkinList(SkinType::Normal)), (std::vector<int32_t>{102, 103, 104}));
  EXPECT_EQ(IdsOf(Skins().GetSkinTypeList(SkinType::Normal)), (std::vector<int32_t>{102, 104, 103})) << "by sort order";
  BootedGame::Model().SkinList[0].VersionAndroid = "1.0.0";
  EXPECT_EQ(IdsOf(Skins().GetSkinTypeList(SkinType::Normal)), (std::vector<int32_t>{102, 104, 101, 103}))
      << "equal sort orders keep table order";
  EXPECT_EQ(Skins().GetSkinEntity(301)->SkinType, SkinType::Special);
  EXPECT_FALSE(Skins().GetSkinEntity(7));
}

TEST_F(SkinServiceTest, TheNextRewardSkinIsChosenWhenAskedAndKept) {
  // 5 / 5 + 1 = 2, the release order of skin 102.
  SetGauge(5);
  Skins().SetNextRewardSkin();
  EXPECT_EQ(Skins().GetRewardSkin()->Id, 102);
  Skins().CreatePlayerSkin(102);
  // The choice is stored by SetNextRewardSkin, so owning the skin in the meantime does not change
  // it.
  EXPECT_EQ(Skins().GetRewardSkin()->Id, 102) << "not chosen again until asked";
}
