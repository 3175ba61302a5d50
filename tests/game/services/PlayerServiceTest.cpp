/*
 * Tests the player's record as the service changes it: coins, settings, progress, name and master
 * environment. The setters work on the cached record and mostly save at once, so the tests compare
 * the cache with a fresh read of the database. Where a value has to survive, the game is restarted
 * without a save and the value is read back. The log is checked too, since refusals and
 * environment changes are reported there.
 */
#include "game/services/PlayerService.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/GAM.h"
#include "game/services/DebugService.h"
#include "game/util/ZorvAudioManager.h"
#include "tests/support/BootedGame.h"
#include "tests/support/LogCapture.h"

namespace {

class PlayerServiceTest : public ::testing::Test {
 protected:
  static PlayerService& Player() { return *Service::Player(); }

  LogCapture log;
  BootedGame game;
};

}  // namespace

TEST_F(PlayerServiceTest, CoinsAreAddedAndPaidOnlyWithinTheRules) {
  EXPECT_EQ(Player().AddCoin(0), 0) << "adding nothing succeeds";
  // AddCoin returns the new balance, not the amount added. From an empty wallet the two are the
  // same; the limit check at the end of the test tells them apart.
  EXPECT_EQ(Player().AddCoin(120), 120);
  EXPECT_EQ(game.SavedRecord().Coin, 120);

  log.Clear();
  // A refusal returns 0 although 120 coins are held, so a caller must not take the result of a
  // refused call as the balance.
  EXPECT_EQ(Player().AddCoin(-1), 0) << "refused, whatever the balance";
  EXPECT_EQ(Player().Coin(), 120);
  EXPECT_TRUE(log.Contains("[PlayerService] refused to add an invalid number of gems: num=-1"));

  // One coin more than the balance is the smallest price that must fail, and the balance has to
  // stay untouched.
  EXPECT_FALSE(Player().PayCoin(121));
  EXPECT_TRUE(log.Contains("[PlayerService] not enough coins: held 120, to spend 121"));
  EXPECT_EQ(Player().Coin(), 120);
  EXPECT_TRUE(Player().PayCoin(0));
  EXPECT_TRUE(Player().PayCoin(120)) << "the whole balance may be spent";
  EXPECT_EQ(Player().Coin(), 0);
  EXPECT_EQ(game.SavedRecord().Coin, 0);

  EXPECT_FALSE(Player().PayCoin(-500)) << "a negative price never pays the player";
  EXPECT_TRUE(log.Contains("a negative price is refused: -500"));
  EXPECT_EQ(Player().Coin(), 0);
  // The wallet is empty here, so this leaves room for just 10 more coins. Adding 1000 would
  // overflow a 32-bit integer, and the sum is held at INT32_MAX instead.
  Player().AddCoin(INT32_MAX - 10);
  EXPECT_EQ(Player().AddCoin(1000), INT32_MAX) << "the wallet stops at its limit instead of wrapping";
  EXPECT_EQ(game.SavedRecord().Coin, INT32_MAX);
}

TEST_F(PlayerServiceTest, ClearCoinEmptiesTheWalletAndMovesToStageNine) {
  Player().AddCoin(40);
  // Moves the stage from 1 to 2 first, so the 9 below is seen to be set by ClearCoin whatever the
  // progress was.
  Player().InCreaseCurrentStageNum();
  EXPECT_EQ(Player().ClearCoin(), 0);
  EXPECT_EQ(game.SavedRecord().Coin, 0);
  EXPECT_EQ(game.SavedRecord().CurrentStageNum, 9);
}

// Every change is in the database at once, except the item gauge, which waits for the next save.
TEST_F(PlayerServiceTest, ChangesAreSavedAtOnce) {
  // One setter call and a test of the stored record that tells whether the new value arrived; the
  // name identifies the row when it fails.
  struct Case {
    const char* name;
    std::function<void()> change;
    std::function<bool(const PlayerEntity&)> saved;
  };
  // The rows share one game and run in order, so earlier changes remain. The gauge shows it: 30 is
  // expected while it still starts at 0, and the clear that follows sets it to 1.
  const std::vector<Case> cases = {
      {"SetSeVolume", [] { Player().SetSeVolume(0.25f); }, [](const PlayerEntity& r) { return r.SeVolume == 0.25f; }},
      {"SetBgmVolume", [] { Player().SetBgmVolume(0.5f); }, [](const PlayerEntity& r) { return r.BgmVolume == 0.5f; }},
      {"SetVibe", [] { Player().SetVibe(false); }, [](const PlayerEntity& r) { return !r.EnableVibe; }},
      {"SetNoti", [] { Player().SetNoti(true); }, [](const PlayerEntity& r) { return r.EnableNoti; }},
      {"SetLightMode", [] { Player().SetLightMode(true); }, [](const PlayerEntity& r) { return r.EnableLightMode; }},
      {"SetBgMovie", [] { Player().SetBgMovie(false); }, [](const PlayerEntity& r) { return !r.EnableBgMovie; }},
      {"ClearTutorial", [] { Player().ClearTutorial(); }, [](const PlayerEntity& r) { return !r.IsTutorial; }},
      {"SetAgreeServiceTerms", [] { Player().SetAgreeServiceTerms(true); },
       [](const PlayerEntity& r) { return r.IsAgreeServiceTerms; }},
      {"SetPlayerSkinId", [] { Player().SetPlayerSkinId(7); },
       [](const PlayerEntity& r) { return r.PlayerSkinId == 7; }},
      {"SetPlayerItemId", [] { Player().SetPlayerItemId(16); },
       [](const PlayerEntity& r) { return r.PlayerItemId == 16; }},
      {"InCreaseCurrentStageNum", [] { Player().InCreaseCurrentStageNum(); },
       [](const PlayerEntity& r) { return r.CurrentStageNum == 2; }},
      {"AddToPlayerNormalSkinParamCount", [] { Player().AddToPlayerNormalSkinParamCount(30); },
       [](const PlayerEntity& r) { return r.PlayerNormalSkinParamCount == 30; }},
      {"ClearPlayerNormalSkinParamCount", [] { Player().ClearPlayerNormalSkinParamCount(); },
       [](const PlayerEntity& r) { return r.PlayerNormalSkinParamCount == 1; }},
      {"SetKey", [] { Player().SetKey(2); }, [](const PlayerEntity& r) { return r.Key == 2; }},
      {"SetShareMyData", [] { Player().SetShareMyData(false); },
       [](const PlayerEntity& r) { return !r.IsShareMyData; }},
  };
  for (const auto& c : cases) {
    c.change();
    EXPECT_TRUE(c.saved(game.SavedRecord())) << c.name;
  }
  // The restart saves nothing itself, so the values below can only come from what the setters
  // wrote.
  game.Restart();
  EXPECT_EQ(Player().PlayerSkinId(), 7);
  EXPECT_EQ(Player().Key(), 2);
  EXPECT_EQ(Player().PlayerNormalSkinParamCount(), 1) << "the gauge is cleared to one, not zero";
  EXPECT_FLOAT_EQ(Player().SeVolume(), 0.25f);
}

TEST_F(PlayerServiceTest, TheItemGaugeWaitsForTheNextSave) {
  Player().AddToPlayerItemParamCount(25);
  EXPECT_EQ(Player().PlayerLaserParamCount(), 25) << "the item gauge under its other name";
  // The cache already holds 25 while the stored row still has 0.
  EXPECT_EQ(game.SavedRecord().PlayerItemParamCount, 0);
  game.Restart();
  EXPECT_EQ(Player().PlayerLaserParamCount(), 0) << "lost without a save";

  Player().AddToPlayerItemParamCount(25);
  // Saving the stage number writes the whole player record, and the waiting gauge goes with it.
  Player().InCreaseCurrentStageNum();  // as the clear handler does right after
  game.Restart();
  EXPECT_EQ(Player().PlayerLaserParamCount(), 25);
}

TEST_F(PlayerServiceTest, VolumesReachTheAudioManagerFirst) {
  Player().SetSeVolume(0.3f);
  Player().SetBgmVolume(0.6f);
  // Read right after the setters with no frame stepped, so the audio manager must have received
  // the volumes within the calls.
  EXPECT_FLOAT_EQ(GAM::I()->SeVolume, 0.3f);
  EXPECT_FLOAT_EQ(GAM::I()->BgmVolume, 0.6f);
}

TEST_F(PlayerServiceTest, NamesWithQuotesSemicolonsAndSqlAreStoredUnchanged) {
  const std::vector<std::string> names = {
      "O'Brien", "a;b", "Robert'); DROP TABLE player_info;--", "\" OR 1=1 --", "名前 ' ; --", "",
  };
  for (const auto& name : names) {
    Player().SetPlayerName(name);
    // Restarting after each name makes the next line read it from the database, where wrong
    // quoting would show, and not from the cache.
    game.Restart();
    EXPECT_EQ(Player().PlayerName(), name);
    // A freshly booted game owns three skin rows; the count also shows that repeated boots add
    // none.
    EXPECT_EQ(game.SavedRows<PlayerSkinEntity>().size(), 3u) << "the other tables are intact after " << name;
  }
}

TEST_F(PlayerServiceTest, AnEnvironmentChangeResetsTheGameMasterVersion) {
  // The boot already chose: the stored "prd" became none, since no remote configuration answers.
  EXPECT_TRUE(log.Contains("Master environment changed from 'prd' to '': GameVersion is reset"));
  // No environment is a null optional, though the log prints it as empty quotes, just like an
  // empty text.
  EXPECT_EQ(Player().MasterEnv(), std::nullopt);

  log.Clear();
  // Any version other than 0 serves here as a marker that shows whether a reset took place.
  BootedGame::Record().GameVersion = 4;
  Player().SetMasterEnv();
  EXPECT_FALSE(log.Contains("Master environment changed")) << "none equals none";
  EXPECT_EQ(BootedGame::Record().GameVersion, 4);

  // The flag is static and outlives this game, so it is put back right after the call that needs
  // it. While it is set, the choice is 'dev', which differs from none and resets the version.
  DebugService::IsForceUpdateMaster = true;
  Player().SetMasterEnv();
  DebugService::IsForceUpdateMaster = false;
  EXPECT_TRUE(log.Contains("Master environment changed from '' to 'dev': GameVersion is reset"));
  EXPECT_EQ(BootedGame::Record().GameVersion, 0);
  EXPECT_EQ(Player().MasterEnv(), "dev");
  EXPECT_EQ(game.SavedRecord().MasterEnv, "") << "nothing is saved by the choice itself";
}

TEST_F(PlayerServiceTest, TheSavedEmptyEnvironmentDiffersFromNoneAtEveryStart) {
  // This save turns none into an empty text in the database. The next boot loads that text,
  // compares it with none, finds a difference and resets the version, although both print alike in
  // the log.
  ASSERT_EQ(BootedGame::Model().SavePlayerEntity(), 0);
  EXPECT_EQ(game.SavedRecord().MasterEnv, "") << "none is written as the empty text";
  log.Clear();
  game.Restart();
  EXPECT_TRUE(log.Contains("Master environment changed from '' to '': GameVersion is reset"));
}
