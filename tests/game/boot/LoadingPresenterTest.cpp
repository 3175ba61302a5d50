/*
 * Checks what a boot leaves behind: the steps it reports, the rows it saves on a first and on a
 * later start, and the single failure it reports when it cannot go on. BootedGame runs the boot
 * while it is constructed and Restart runs another over the same files, so listeners must be
 * declared before it. SavedRows and SavedRecord show what reached the database, while Record,
 * Model and the services show the live state. The two tests of a stopped start build their scenes
 * by hand, since there the race scene must not be reached.
 */
#include "game/boot/LoadingPresenter.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Resources.h"
#include "game/boot/BootFailure.h"
#include "game/boot/BootProgress.h"
#include "game/core/GM.h"
#include "game/data/SqlCipher.h"
#include "game/data/VersionService.h"
#include "game/data/entity/StageOrderEntity.h"
#include "game/services/PlayerClearStageService.h"
#include "game/services/PlayerService.h"
#include "game/services/SkinService.h"
#include "game/util/ZorvTimeUtil.h"
#include "tests/support/BootedGame.h"
#include "tests/support/LogCapture.h"

namespace {

// Records the names of the boot steps while it lives.
class StepNames {
 public:
  // The subscription holds this object's address, so the object must stay where it was made until
  // its destructor ends the subscription.
  StepNames() {
    subscription_ = BootProgress::Steps().Subscribe([this](const BootStep& step) { names.push_back(step.Name); });
  }
  ~StepNames() { subscription_.Dispose(); }
  bool Has(const std::string& name) const { return std::find(names.begin(), names.end(), name) != names.end(); }
  std::vector<std::string> names;

 private:
  engine::Disposable subscription_;
};

// Counts the commits of every database connection opened while it lives.
class CommitCounter {
 public:
  // SQLite calls Hook for each connection opened from now on; one that is already open is not
  // counted. The cast is needed because the function is registered as a plain void (*)() although
  // SQLite calls it with the three arguments Hook declares.
  CommitCounter() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Hook)); }
  // Takes the same function pointer as the registration, since that is how SQLite finds the entry
  // to remove.
  ~CommitCounter() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&Hook)); }
  static int Count() { return count_; }

 private:
  // Runs while a connection is being opened; anything but SQLITE_OK would make that open fail.
  static int Hook(sqlite3* connection, char**, const sqlite3_api_routines*) {
    sqlite3_commit_hook(
        connection,
        [](void*) {
          ++count_;
          // Zero lets the commit go through; another value would turn it into a rollback.
          return 0;
        },
        nullptr);
    return SQLITE_OK;
  }
  // Static because the hooks are given no object. It is not reset between tests, so only the
  // difference of two readings has a meaning.
  static inline int count_ = 0;
};

// Asks the live parameter service, so it can be called only once a game has booted.
int32_t ParamAsInt(const char* keyword) { return static_cast<int32_t>(Service::Param()->GetParam(keyword)); }

}  // namespace

TEST(LoadingPresenterTest, AFirstStartGivesTheDefaultSkinAndItemAndASecondStartAddsNone) {
  LogCapture log;
  StepNames steps;
  BootedGame game;
  const int32_t skin = ParamAsInt("default_skin_id");
  const int32_t item = ParamAsInt("default_item_id");
  // With equal ids, the row count and the two unlock checks below could not tell the two gifts
  // apart.
  ASSERT_NE(skin, item);

  EXPECT_EQ(game.SavedRows<PlayerSkinEntity>().size(), 3u) << "the seeded row and the two defaults";
  EXPECT_TRUE(Service::Skin()->IsPlayerUnlock(skin));
  EXPECT_TRUE(Service::Skin()->IsPlayerUnlock(item));
  EXPECT_EQ(game.SavedRecord().PlayerSkinId, skin);
  EXPECT_EQ(game.SavedRecord().PlayerItemId, item);
  EXPECT_TRUE(steps.Has("NewPlayerDefaults"));
  EXPECT_TRUE(Service::Skin()->GetRewardSkin().has_value()) << "the gauge's next skin is chosen at boot";

  // Leaves only the second start's steps for the last check.
  steps.names.clear();
  game.Restart();
  EXPECT_EQ(game.SavedRows<PlayerSkinEntity>().size(), 3u);
  EXPECT_EQ(Service::Player()->PlayerSkinId(), skin);
  EXPECT_FALSE(steps.Has("NewPlayerDefaults"));
}

// The defaults of a new player go in with one commit, so a start that dies half way leaves
// no half-given defaults behind.
TEST(LoadingPresenterTest, AFirstStartGivesTheDefaultsInOneCommit) {
  LogCapture log;
  // Has to come before BootedGame, whose constructor opens the database.
  CommitCounter commits;
  std::map<std::string, int> commitsAt;
  // Notes the commit count at the moment each step is reported, so the count between two steps can
  // be worked out afterwards.
  auto subscription =
      BootProgress::Steps().Subscribe([&](const BootStep& step) { commitsAt[step.Name] = CommitCounter::Count(); });
  BootedGame game;
  subscription.Dispose();
  // The map's operator[] would quietly make a 0 for a step that never came, so both entries are
  // checked first.
  ASSERT_TRUE(commitsAt.count("LoadMasterData") && commitsAt.count("NewPlayerDefaults"));
  // Subtracting removes the commits made before the masters were loaded, including those of
  // earlier tests: readings of 7 and 8, for instance, give 1.
  EXPECT_EQ(commitsAt["NewPlayerDefaults"] - commitsAt["LoadMasterData"], 1);
  EXPECT_EQ(game.SavedRows<PlayerSkinEntity>().size(), 3u);
  EXPECT_EQ(game.SavedRecord().PlayerItemId, ParamAsInt("default_item_id"));
}

TEST(LoadingPresenterTest, StepsRunInOrderWithoutWaitingForFixedDelays) {
  LogCapture log;
  StepNames steps;
  BootedGame game;
  // The whole list is compared, so a step that is missing, doubled or out of turn fails.
  // NewPlayerDefaults belongs to a first start only.
  const std::vector<std::string> expected = {"InitSetting",       "InitInvoke",        "LoadMasterData",
                                             "NewPlayerDefaults", "SetNextRewardSkin", "LoadScene"};
  EXPECT_EQ(steps.names, expected);
  // The key file is copied before the database opens, and nothing waits the old 0.2 s.
  EXPECT_TRUE(std::filesystem::exists(game.dir / "Data.bytes"));
  // This is engine time, which advances with the stepped frames, so a slow machine does not make
  // the check fail.
  EXPECT_LT(engine::Time::timeAsDouble(), 0.1);
  EXPECT_TRUE(GM::I()->IsInitialized());
}

TEST(LoadingPresenterTest, TheGameStartIsStampedButSavedOnlyWithTheNextSave) {
  LogCapture log;
  BootedGame game;
  const auto startedAt = BootedGame::Record().GameStartedAt;
  // The clock runs on between the stamp and this check, hence the tolerance of two seconds.
  EXPECT_NEAR(static_cast<double>(startedAt), static_cast<double>(ZorvTimeUtil::GetNow()), 2.0);
  // The boot's own saves (the default skin and item) wrote the record after the stamp.
  EXPECT_EQ(game.SavedRecord().GameStartedAt, startedAt);

  game.Restart();
  const auto secondStart = BootedGame::Record().GameStartedAt;
  // Not strictly greater, because both starts can fall within the same second.
  EXPECT_GE(secondStart, startedAt);
  EXPECT_EQ(game.SavedRecord().GameStartedAt, startedAt) << "a second start saves nothing by itself";
}

TEST(LoadingPresenterTest, AnOldSaveWithoutClearRecordsGetsThemRebuilt) {
  LogCapture log;
  BootedGame game;
  // Being at stage 5 implies that orders 1 to 4 were cleared, yet no record says so.
  BootedGame::Record().CurrentStageNum = 5;
  // A result of 0 means the record was saved; without that the restart would not see stage 5.
  ASSERT_EQ(BootedGame::Model().SavePlayerEntity(), 0);
  ASSERT_FALSE(Service::PlayerClearStage()->GetPlayerStageEntity(1));

  game.Restart();
  // The rebuilt item counts and clear times are not fixed values, so the test checks them against
  // these limits, both ends included.
  const int32_t itemMin = ParamAsInt("threshold_item_count_min"), itemMax = ParamAsInt("threshold_item_count_max");
  const int32_t timeMin = ParamAsInt("threshold_clear_time_min"), timeMax = ParamAsInt("threshold_clear_time_max");
  const auto saved = game.SavedRows<PlayerClearStageEntity>();
  for (int32_t order = 1; order <= 4; ++order) {
    const auto record = std::find_if(saved.begin(), saved.end(), [order](const auto& r) { return r.OrderId == order; });
    ASSERT_NE(record, saved.end()) << "order " << order;
    // Orders count from 1 and the list from 0, so order 1 is entry 0 and order 4 is entry 3.
    EXPECT_EQ(record->StageId, BootedGame::Model().StageOrderList[static_cast<size_t>(order - 1)].StageId);
    EXPECT_GE(record->ItemCount, itemMin);
    EXPECT_LE(record->ItemCount, itemMax);
    EXPECT_GE(record->ClearTime, timeMin);
    EXPECT_LE(record->ClearTime, timeMax);
  }
  EXPECT_FALSE(Service::PlayerClearStage()->GetPlayerStageEntity(5)) << "the current stage is not cleared yet";

  // Records exist now: the next start rebuilds nothing.
  const auto before = game.SavedRows<PlayerClearStageEntity>().size();
  game.Restart();
  EXPECT_EQ(game.SavedRows<PlayerClearStageEntity>().size(), before);
}

// Every version text of the shipped masters replaced by one the gate cannot read: the rows stay
// locked and say so, no update is forced, and the boot still reaches the race scene.
TEST(LoadingPresenterTest, VersionTextsTheGateCannotReadNeverStopTheBoot) {
  LogCapture log;
  // Reads a master from the source tree and returns it, with its version texts changed, as an
  // asset held in memory; the files on disk stay as they are.
  const auto shipped = [](const char* name) {
    std::ifstream file(std::string(PLIMBO_SOURCE_DIR "/assets/BuildIn/Master/") + name);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The search goes on from the place just replaced. It still ends, because the new text does
    // not contain the old one.
    for (size_t at = text.find("\"1.0.0\""); at != std::string::npos; at = text.find("\"1.0.0\"", at)) {
      // Seven characters are the five of 1.0.0 and its two quotes.
      text.replace(at, 7, "\"1.2.0-beta\"");
    }
    return std::make_shared<engine::TextAsset>(name, text);
  };
  // Both assets must be registered before BootedGame is made, since its boot loads the masters
  // under these names.
  engine::Resources::Register<engine::TextAsset>("BuildIn/Master/version", shipped("version.json"));
  engine::Resources::Register<engine::TextAsset>("BuildIn/Master/game", shipped("game.json"));
  {
    // The inner block ends the game before its masters are unregistered.
    BootedGame game;
    EXPECT_EQ(BootedGame::Model().VersionEntity.MinVersionAndroid, "1.2.0-beta");
    EXPECT_FALSE(Service::Version()->IsForceUpdateAppVersion());
    EXPECT_TRUE(log.Contains("version_info row 1: the minimum app version \"1.2.0-beta\" cannot be read"));
    EXPECT_TRUE(Service::Skin()->GetVersionUnlockSkinList(SkinType::Normal).empty());
    EXPECT_TRUE(log.Contains("skin row 1: the version \"1.2.0-beta\" cannot be read; the row stays locked"));
  }
  // Registrations outlive the test, so leaving them would give the altered masters to later tests.
  engine::Resources::Unregister<engine::TextAsset>("BuildIn/Master/version");
  engine::Resources::Unregister<engine::TextAsset>("BuildIn/Master/game");
}

TEST(LoadingPresenterTest, ADatabaseThatCannotBeOpenedStopsTheStartSayingWhyAndLeavesTheFileAlone) {
  LogCapture log;
  TempDir dir;
  engine::Application::SetPersistentDataPath(dir.path());
  // tmp.png is the name of the database file, as the reported failure confirms. Plain text in it
  // cannot be opened as a database.
  std::ofstream(dir / "tmp.png") << "not a database at all, and it must stay so";
  std::vector<BootFailure> failures;
  auto watching = BootProgress::Failures().Subscribe([&failures](const BootFailure& f) { failures.push_back(f); });
  {
    engine::Runtime runtime;
    // The presenter is created after the two managers it reaches for.
    engine::SceneManager::RegisterScene(GlobalSceneName::Loading, [](engine::Scene&) {
      engine::GameObject::Create("ZorvGameManager")->AddComponent<ZorvGameManager>();
      engine::GameObject::Create("ZorvDataManager")->AddComponent<ZorvDataManager>();
      engine::GameObject::Create("LoadingPresenter")->AddComponent<LoadingPresenter>();
    });
    // An empty race scene is enough: if the boot went on by mistake, the active scene would change
    // and the check below would fail.
    engine::SceneManager::RegisterScene(GlobalSceneName::InGame, [](engine::Scene&) {});
    engine::SceneManager::LoadScene(GlobalSceneName::Loading);
    // A fixed number of frames, since the point is that nothing more happens; a failure reported
    // on each frame would show up as extra entries.
    for (int frame = 0; frame < 30; ++frame) runtime.Step(BootedGame::kFrame);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), GlobalSceneName::Loading);
    EXPECT_FALSE(GM::I()->IsInitialized());
    EXPECT_TRUE(log.Contains("the game data could not be loaded"));
  }
  watching.Dispose();
  // Fatal, because the lines below read failures[0].
  ASSERT_EQ(failures.size(), 1u) << "reported once";
  EXPECT_EQ(failures[0].kind, "boot_failed");
  EXPECT_EQ(failures[0].file, (dir / "tmp.png").string());
  EXPECT_NE(failures[0].reason.find("it is damaged, or it is not this game's file"), std::string::npos)
      << failures[0].reason;
  EXPECT_FALSE(failures[0].canRestore) << "no copy was ever kept";
  // Reading the bytes back shows that the failed start neither removed nor rewrote the file.
  std::ifstream file(dir / "tmp.png");
  std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "not a database at all, and it must stay so");
  engine::Application::SetPersistentDataPath({});
}

// A loading scene that lacks a piece of the game stops the start once, with a reason, instead of
// leaving the loading screen up for ever: without the data layer the data cannot be loaded; without
// the game manager the boot road throws as it reaches for it, and the error's words are the reason.
TEST(LoadingPresenterTest, AStartThatCannotGoOnStopsOnceSayingWhy) {
  struct Case {
    const char* what;
    bool withGameManager;
    const char* reason;
  };
  // Each reason is matched as a part of the reported text, so more words may stand around it.
  for (const Case& c : {Case{"no data layer", true, "The game data could not be loaded."},
                        Case{"no game manager: the road throws", false, "GM::I() used"}}) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    TempDir dir;
    engine::Application::SetPersistentDataPath(dir.path());
    std::vector<BootFailure> failures;
    auto watching = BootProgress::Failures().Subscribe([&failures](const BootFailure& f) { failures.push_back(f); });
    {
      engine::Runtime runtime;
      // A local copy, so the scene builder captures a plain bool by value.
      const bool withGameManager = c.withGameManager;
      // Neither case adds a ZorvDataManager, so the second scene lacks both managers and must
      // still report only one failure.
      engine::SceneManager::RegisterScene(GlobalSceneName::Loading, [withGameManager](engine::Scene&) {
        if (withGameManager) engine::GameObject::Create("ZorvGameManager")->AddComponent<ZorvGameManager>();
        engine::GameObject::Create("LoadingPresenter")->AddComponent<LoadingPresenter>();
      });
      engine::SceneManager::LoadScene(GlobalSceneName::Loading);
      for (int frame = 0; frame < 10; ++frame) runtime.Step(BootedGame::kFrame);
      EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), GlobalSceneName::Loading);
    }
    watching.Dispose();
    ASSERT_EQ(failures.size(), 1u) << "reported once";
    EXPECT_EQ(failures[0].kind, "boot_failed");
    EXPECT_NE(failures[0].reason.find(c.reason), std::string::npos) << failures[0].reason;
    // Put back in each pass, before the case's temporary folder goes away.
    engine::Application::SetPersistentDataPath({});
  }
}
