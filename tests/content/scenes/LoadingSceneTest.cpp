/*
 * Starts the real game at its loading scene over a temporary data folder, and checks which
 * managers survive a scene change and what a damaged save does to a start. The damage tests go
 * through GameStarts, which replaces the runtime at each start but keeps the data folder and the
 * list of reported failures. They run in a fixed order: a start that completes and leaves a copy,
 * damage done with no runtime alive, then a start that has to stop at BootFailurePopup. The data
 * path and the SDK environment are process-wide, so they are cleared at the end.
 */
#include "content/scenes/LoadingScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/ui/Ui.h"
#include "game/boot/BootProgress.h"
#include "game/boot/ZorvGameManager.h"
#include "game/core/GD.h"
#include "game/core/GM.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/Service.h"
#include "game/data/BaseDAO.h"
#include "game/data/LastGoodCopy.h"
#include "game/data/SaveFileUtility.h"
#include "game/data/ZorvDataManager.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/popups/BootFailurePopup.h"
#include "game/sdk/AndroidBridge.h"
#include "game/sdk/NativeEnvironment.h"
#include "game/sdk/desktop/DesktopSdkSimulator.h"
#include "game/services/PlayerClearStageService.h"
#include "game/services/PlayerService.h"
#include "game/services/SkinService.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

TEST(LoadingSceneTest, HoldsTheGameAndDataManagersWhichOutliveIt) {
  LogCapture log;
  TempDir dataDir;
  engine::Application::SetPersistentDataPath(dataDir.path());
  // The loading screen tells the publisher SDK it is up; the executable installs the device side.
  const auto device = Nalvex::DesktopSdkSimulator::Install({});
  GameContent::Register();
  // The destination scene builds nothing, so whatever is alive after the switch was carried over
  // from the loading scene.
  engine::SceneManager::RegisterScene("LoadingSceneTestNext", [](engine::Scene&) {});
  {
    // The inner scope destroys the runtime before the SDK environment and the data path are
    // cleared below.
    engine::Runtime runtime;
    engine::SceneManager::LoadScene(GlobalSceneName::Loading);
    runtime.Step(1 / 60.0);
    // Both references are taken before the switch and tested after it, so the check is about these
    // two objects and not about what GM::I() or GD::I() would return later.
    engine::Ref<ZorvGameManager> gameManager = GM::I().get();
    engine::Ref<ZorvDataManager> dataManager = GD::I().get();
    ASSERT_TRUE(gameManager);
    ASSERT_TRUE(dataManager);
    engine::SceneManager::LoadScene("LoadingSceneTestNext");
    runtime.Step(1 / 60.0);
    EXPECT_TRUE(gameManager);
    EXPECT_TRUE(dataManager);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
    // Comparing the whole list also proves that the event was sent once and that the second scene
    // added no other.
    EXPECT_EQ(device->PositionsOf("TJCustomEvent"), (std::vector<std::string>{"app_loading_show"}));
  }
  Nalvex::NativeEnvironment::Clear();
  Nalvex::AndroidBridge::Release();
  engine::Application::SetPersistentDataPath({});
}

namespace {

// The real game over a data folder, one process start at a time.
class GameStarts {
 public:
  // The folder, the device and the scenes are in place before a start can ask for them. The
  // subscription captures this and lasts across starts, so `failures` collects the reports of
  // every start in order.
  GameStarts() {
    engine::Application::SetPersistentDataPath(dataDir.path());
    device_ = Nalvex::DesktopSdkSimulator::Install({});
    GameContent::Register();
    failures_ = BootProgress::Failures().Subscribe([this](const BootFailure& f) { failures.push_back(f); });
  }
  ~GameStarts() {
    // The runtime goes first, while the device and the data path still exist. The folder itself is
    // deleted after this body, when the members are destroyed.
    runtime_.reset();
    failures_.Dispose();
    Nalvex::NativeEnvironment::Clear();
    Nalvex::AndroidBridge::Release();
    engine::Application::ResetQuitRequest();
    engine::Application::SetPersistentDataPath({});
  }

  // A new process start; true once the race scene is loaded (and the copy it keeps written).
  bool Start(int frames = 120) {
    // The old runtime is reset by itself because the assignment alone would build the new one
    // while the old one still lived.
    runtime_.reset();
    runtime_ = std::make_unique<engine::Runtime>();
    engine::SceneManager::LoadScene(GlobalSceneName::Loading);
    const bool inGame = StepUntilInGame(frames);
    // Finishing the copy here lets a caller damage or delete files straight after a successful
    // start.
    if (inGame) GD::I()->FinishLastGoodCopy();
    return inGame;
  }
  bool StepUntilInGame(int frames) {
    // The scene is tested before each step, so no frame runs once the race is reached. The return
    // reads it again, so an arrival on the last permitted frame counts too.
    for (int i = 0; i < frames && engine::SceneManager::GetActiveScene().name() != GlobalSceneName::InGame; ++i) {
      runtime_->Step(1 / 60.0);
    }
    return engine::SceneManager::GetActiveScene().name() == GlobalSceneName::InGame;
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime_->Step(1 / 60.0);
  }
  std::string DatabasePath() const { return (dataDir / "tmp.png").string(); }
  // Spoils a few bytes of the page that holds the player record.
  void DamagePlayerRecordPage() {
    // The game is shut down before its file is touched, so callers must read what they need from
    // the services before calling this.
    runtime_.reset();
    // The catalogue can be read only with the save's own key, which is kept beside the database.
    const std::string key = SaveFileUtility::ReadKeyEntry(dataDir / "Data.bytes", "DBKey");
    int page = 0;
    {
      // This scope closes the database before the same file is opened for raw writing.
      auto database = std::make_shared<EncryptedDatabase>(DatabasePath(), [key] { return key; });
      BaseDAO reader(database);
      const DataTable root = reader.ExecuteQuery("SELECT rootpage FROM sqlite_master WHERE name = 'player_info';");
      ASSERT_FALSE(root.Empty());
      page = std::get<int32_t>(root[0]["rootpage"]);
    }
    // Opening for both reading and writing keeps the existing contents; output alone would
    // truncate the file.
    std::fstream file(DatabasePath(), std::ios::in | std::ios::out | std::ios::binary);
    // Pages count from 1 and are taken as 1024 bytes: root page 5 would be hit at 4 * 1024 + 300 =
    // 4396. Eight bytes are overwritten in place, so the file keeps its length.
    file.seekp((page - 1) * 1024 + 300);
    file.write("damaged!", 8);
  }
  std::string DatabaseBytes() const { return Bytes(DatabasePath()); }
  // A file that cannot be opened gives an empty string, not an error.
  static std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  TempDir dataDir;
  std::vector<BootFailure> failures;

 private:
  std::shared_ptr<Nalvex::DesktopSdkSimulator> device_;
  engine::Disposable failures_;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace

// A damaged save stops the start with a dialog that names the file and offers the last good
// copy; restoring it brings back every coin, key, skin and clear record of the last start that
// completed, and keeps the damaged file.
TEST(LoadingSceneTest, ADamagedSaveShowsWhyAndTheRestoreBringsBackTheLastCompletedStart) {
  LogCapture log;
  GameStarts game;
  ASSERT_TRUE(game.Start());
  Service::Player()->AddCoin(777);
  Service::Player()->SetKey(2);
  Service::Skin()->CreatePlayerSkin(5);
  Service::PlayerClearStage()->CreatePlayerClearStage(1, 3, 40, 25);
  // A copy is kept when a start completes, so the changes above need this second start to get into
  // it.
  ASSERT_TRUE(game.Start()) << "this start completes and keeps the copy";
  // The live save goes on to hold coins + 1, so finding exactly `coins` later proves that the data
  // came from the copy.
  const int32_t coins = Service::Player()->Coin();
  Service::Player()->AddCoin(1);  // after the copy: the restore cannot bring it back
  game.DamagePlayerRecordPage();
  const std::string damaged = game.DatabaseBytes();

  // Thirty frames are half a second of game time, enough for the dialog to come up.
  EXPECT_FALSE(game.Start(30));
  ASSERT_EQ(game.failures.size(), 1u);
  EXPECT_TRUE(game.failures[0].canRestore);
  auto* dialog = engine::Object::FindObjectOfType<BootFailurePopup>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_title->text(), "Saved game damaged");
  EXPECT_EQ(dialog->_file->text(), game.DatabasePath());
  EXPECT_NE(dialog->_description->text().find("can be restored"), std::string::npos);
  EXPECT_TRUE(dialog->_yesBtn->gameObject()->activeInHierarchy());
  EXPECT_EQ(dialog->_yesTxt->text(), "Restore copy");

  ASSERT_TRUE(engine::Ui::Click("YesBtn"));
  // The same runtime is stepped on without a call to Start, because the button itself has to begin
  // the boot again.
  ASSERT_TRUE(game.StepUntilInGame(120)) << "the start begins again on the copy";
  EXPECT_EQ(Service::Player()->Coin(), coins);
  EXPECT_EQ(Service::Player()->Key(), 2);
  EXPECT_TRUE(Service::Skin()->IsPlayerUnlock(5));
  ASSERT_TRUE(Service::PlayerClearStage()->GetPlayerStageEntity(1));
  EXPECT_EQ(Service::PlayerClearStage()->GetPlayerStageEntity(1)->ItemCount, 40);
  bool keptAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(game.dataDir.path())) {
    // The end of the name is not known here, so the file is found by its prefix and then compared
    // byte for byte with the damaged database.
    if (entry.path().filename().string().rfind("tmp.png.damaged-", 0) == 0)
      keptAside = GameStarts::Bytes(entry.path()) == damaged;
  }
  EXPECT_TRUE(keptAside) << "the damaged file is kept beside the restored one";
}

// A copy as damaged as the database is not offered, and the dialog says why.
TEST(LoadingSceneTest, ADamagedSaveWithADamagedCopyOffersOnlyToQuit) {
  LogCapture log;
  GameStarts game;
  ASSERT_TRUE(game.Start());
  game.DamagePlayerRecordPage();
  // The copy exists but is no database, which sets this case apart from a missing one. The
  // temporary stream closes at the end of the statement, before the next start.
  std::ofstream(LastGoodCopy::PathFor(game.DatabasePath()), std::ios::binary) << std::string(4096, 'x');

  EXPECT_FALSE(game.Start(30));
  ASSERT_EQ(game.failures.size(), 1u);
  EXPECT_FALSE(game.failures[0].canRestore);
  auto* dialog = engine::Object::FindObjectOfType<BootFailurePopup>();
  ASSERT_NE(dialog, nullptr);
  // activeSelf reads the button's own flag, so the button is switched off itself and not merely
  // hidden by a parent.
  EXPECT_FALSE(dialog->_yesBtn->gameObject()->activeSelf());
  EXPECT_NE(dialog->_description->text().find("damaged too"), std::string::npos) << dialog->_description->text();
  EXPECT_EQ(dialog->_description->text().find("can be restored"), std::string::npos);
}

TEST(LoadingSceneTest, ADamagedSaveWithoutACopyOffersOnlyToQuit) {
  LogCapture log;
  GameStarts game;
  ASSERT_TRUE(game.Start());
  game.DamagePlayerRecordPage();
  // With no file at the copy's path the dialog has to give a different reason from the one for a
  // damaged copy.
  std::filesystem::remove(LastGoodCopy::PathFor(game.DatabasePath()));

  EXPECT_FALSE(game.Start(30));
  auto* dialog = engine::Object::FindObjectOfType<BootFailurePopup>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->_yesBtn->gameObject()->activeSelf());
  EXPECT_NE(dialog->_description->text().find("No earlier copy"), std::string::npos);
  ASSERT_TRUE(engine::Ui::Click("NoBtn"));
  // The request is a flag that the test can read while the process runs on; the GameStarts
  // destructor resets it for later tests.
  EXPECT_TRUE(engine::Application::IsQuitRequested());
}
