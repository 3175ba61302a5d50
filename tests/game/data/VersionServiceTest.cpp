/*
 * Exercises the decisions taken from version numbers: whether the app is newer than the one last
 * recorded, whether the player must update, and whether the game master has to be downloaded
 * again. The service reaches the model through a callback, so tests change the model's entities
 * directly and ask again. Only the refresh is also checked against the database, through a
 * separate reader.
 */
#include "game/data/VersionService.h"

#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "game/data/BaseDAO.h"
#include "game/data/PlayerDAO.h"
#include "game/data/ZorvDataManagerModel.h"
#include "support/LogCapture.h"

namespace {

class VersionServiceTest : public ::testing::Test {
 protected:
  // The order of these members matters: the database file lies in the folder and the DAOs use the
  // database, so they are built in this order and destroyed in reverse.
  TempDir folder_;
  std::shared_ptr<EncryptedDatabase> database_ = OpenTestDatabase(FileIn(folder_, "tmp.png"));
  PlayerDAO player_{database_}, analytics_{database_}, skin_{database_}, stage_{database_};
  ZorvDataManagerModel model_;
  VersionService service_{[this] { return &model_; }};
  LogCapture log_;

  VersionServiceTest() {
    player_.InitPlayerDAO<PlayerEntity>();
    model_.SetPlayerDAOs(&player_, &analytics_, &skin_, &stage_);
  }

  // Reads the table itself and not the model, so a refresh that changed only memory would be
  // noticed.
  std::string StoredOldAppVersion() {
    BaseDAO reader(database_);
    reader.SetTableName("player_info");
    return std::get<std::string>(reader.GetAllData()[0]["old_app_version"]);
  }
};

}  // namespace

TEST_F(VersionServiceTest, AFirstStartOrAnUpdateReArmsTheReview) {
  // A nonzero count, so that the reset to 0 can be seen.
  model_.PlayerEntity.Value().ClearCountForReview = 4;
  ASSERT_TRUE(service_.IsAppVersionUp());
  service_.RefreshAppVersion();
  const auto& player = model_.PlayerEntity.Value();
  EXPECT_EQ(player.OldAppVersion, "1.0.0");
  EXPECT_TRUE(player.EnableReview);
  EXPECT_EQ(player.ClearCountForReview, 0);
  EXPECT_EQ(StoredOldAppVersion(), "1.0.0");

  // The same version again writes nothing.
  model_.PlayerEntity.Value().ClearCountForReview = 2;
  // The 2 set above is a marker: a second refresh that ran in full would put it back to 0.
  service_.RefreshAppVersion();
  EXPECT_FALSE(service_.IsAppVersionUp());
  EXPECT_EQ(model_.PlayerEntity.Value().ClearCountForReview, 2);
}

TEST_F(VersionServiceTest, ForcedUpdateFollowsTheMinimumVersion) {
  // The running app is 1.0.0. An equal minimum does not force an update, and neither an empty text
  // nor "none" counts as a minimum.
  const std::vector<std::pair<std::string, bool>> cases = {{"10.0.0", true}, {"1.1.0", true}, {"1.0.0", false},
                                                           {"0.9.0", false}, {"", false},     {"none", false}};
  for (const auto& [minimum, forced] : cases) {
    model_.VersionEntity.MinVersionAndroid = minimum;
    EXPECT_EQ(service_.IsForceUpdateAppVersion(), forced) << minimum;
  }
}

TEST_F(VersionServiceTest, AMinimumVersionThatCannotBeReadForcesNoUpdate) {
  // The id is named in the expected warning as "row 1".
  model_.VersionEntity.Id = 1;
  // Each text begins like a version above 1.0.0, so reading just the leading digits would force an
  // update. The answer false shows that the text is refused as a whole.
  for (const char* minimum : {"1.2.0-beta", "10.0.x", "10..0"}) {
    log_.Clear();
    model_.VersionEntity.MinVersionAndroid = minimum;
    EXPECT_FALSE(service_.IsForceUpdateAppVersion()) << minimum;
    EXPECT_TRUE(log_.Contains("version_info row 1: the minimum app version \"" + std::string(minimum) +
                              "\" cannot be read; no update is asked for"));
  }
}

TEST_F(VersionServiceTest, ShouldUpdateGameMasterGivesTheFirstReason) {
  struct Case {
    bool ready;
    std::string oldAppVersion;
    int everyTimeUpdate;
    int localVersion;
    bool update;
    const char* logged;
  };
  // The order of the checks shows in the overlaps. The first row meets every reason to update, yet
  // an already imported master wins. The second also has the forced update set and a local version
  // of 0 against 12, but only the app version is reported. The last three rows isolate the forced
  // update, an older local version (11 against 12) and no reason at all.
  const std::vector<Case> cases = {
      {true, "0.0.0", 1, 0, false, "up to date: already imported"},
      {false, "0.0.0", 1, 0, true, "the app version went up"},
      {false, "1.0.0", 1, 12, true, "the version master forces it"},
      {false, "1.0.0", 0, 11, true, "the downloaded one is older"},
      {false, "1.0.0", 0, 12, false, "Game master is up to date"},
  };
  model_.VersionEntity.GameVersion = 12;
  for (const auto& c : cases) {
    log_.Clear();
    // Readiness set by an earlier case would carry over and end the decision early, so it is
    // cleared each time.
    model_.InitReady();
    if (c.ready) model_.SetReady(DownloadTypes::Game);
    auto& player = model_.PlayerEntity.Value();
    player.OldAppVersion = c.oldAppVersion;
    player.GameVersion = c.localVersion;
    model_.VersionEntity.EveryTimeUpdate = c.everyTimeUpdate;
    EXPECT_EQ(service_.ShouldUpdateGameMaster(), c.update) << c.logged;
    EXPECT_TRUE(log_.Contains(c.logged)) << c.logged;
  }
  // Asked directly, without the checks that come before it: 0 is older than 12.
  model_.PlayerEntity.Value().GameVersion = 0;
  EXPECT_TRUE(service_.IsLocalGameMasterVersionOld());
}
