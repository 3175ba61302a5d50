/*
 * Drives the game manager through its start-up without the loading presenter and checks what each
 * stage makes available. InitSetting must finish first, then LoadMasterDataAsync builds the caches
 * and the services that depend on them, and IsInitialized ends the sequence. SetUp loads the scene
 * and steps one frame, after which the tests reach the manager through GM::I() and look at its
 * work through Service, GD and the engine's globals. Pause, quit, reboot and server time are then
 * tried on that running state.
 */
#include "game/boot/ZorvGameManager.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveFile.h"
#include "game/core/GD.h"
#include "game/core/GM.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/Service.h"
#include "game/core/URL.h"
#include "game/data/AesCbc.h"
#include "game/data/Base64.h"
#include "game/data/HexBytes.h"
#include "game/data/ZorvDataManager.h"
#include "game/util/ZorvTimeUtil.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestHttpServer.h"

namespace {

constexpr double kFrame = 1 / 60.0;

// The Loading scene with its managers on a fresh data folder, driven frame by frame.
class ZorvGameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the scene loads, so the managers work in the temporary folder from the start.
    engine::Application::SetPersistentDataPath(dataDir.path());
    // The managers as the Loading scene holds them.
    engine::SceneManager::RegisterScene(GlobalSceneName::Loading, [](engine::Scene&) {
      engine::GameObject::Create("ZorvGameManager")->AddComponent<ZorvGameManager>();
      engine::GameObject::Create("ZorvDataManager")->AddComponent<ZorvDataManager>();
    });
    engine::SceneManager::LoadScene(GlobalSceneName::Loading);
    // One frame lets the requested scene load, so GM::I() answers when the test begins.
    runtime.Step(kFrame);
  }
  void TearDown() override {
    engine::Application::SetPersistentDataPath({});
    URL::SERVER_TIME_URL.clear();
    ZorvTimeUtil::DiffTimeFromServer = 0;
    ZorvTimeUtil::SetDeviceClock({});
  }

  void StepFor(double seconds) {
    // Rounds up to whole frames: 0.05 s takes at least three steps of 1/60 s.
    for (double t = 0; t < seconds; t += kFrame) runtime.Step(kFrame);
  }
  // The condition is tested before each step, so one that already holds costs no frame. The
  // default of 600 frames is 10 s of game time, and the last call tells whether it was met in that
  // time.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !done(); ++i) runtime.Step(kFrame);
    return done();
  }
  // For work outside the frame (a web request): steps with a little wall-clock time in between.
  bool StepUntilAnswered(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      runtime.Step(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // The start-up as the loading presenter drives it.
  void Boot() {
    GM::I()->InitSetting();
    ASSERT_TRUE(StepUntil([] { return GM::I()->IsSetting(); }));
    // Ignored unless IsSetting holds, which is why the wait above comes first.
    GM::I()->LoadMasterDataAsync({});
    ASSERT_TRUE(StepUntil([] { return GM::I()->IsInitialized(); }));
  }

  // Members are destroyed in reverse order: the runtime first, then the folder its managers write
  // to, and the log last.
  LogCapture log;
  TempDir dataDir;
  engine::Runtime runtime;
};

template <class... Accessed>
bool AllMade(const Accessed&... services) {
  return (static_cast<bool>(services) && ...);
}

// The coroutine keeps references to both flags, so the caller's variables must live until done is
// set.
engine::Routine SyncThenMark(ZorvGameManager* gm, bool& failed, bool& done) {
  std::function<void()> onFailed = [&failed] { failed = true; };
  co_await gm->SyncServerTime(std::move(onFailed));
  // Reached when the sync ends, whether it worked or not; only the callback tells a failure.
  done = true;
}

// The 64 digits decode to the 32 bytes that the cipher's key needs, and the 32 digits below to the
// 16 bytes of its IV.
const std::string kServerTimeKeyHex = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
const std::string kServerTimeIvHex = "f0e0d0c0b0a090807060504030201000";

// The key file as the package ships it, with keys of this test.
void WriteKeyFile(const std::filesystem::path& folder) {
  engine::SaveFile keys;
  keys.SetString("DBKey", "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");
  // These two entries must match the constants that ServerTimeAnswerText encrypts with, or the
  // manager could not read its answers.
  keys.SetString("ServerTimeKey", kServerTimeKeyHex);
  keys.SetString("ServerTimeIV", kServerTimeIvHex);
  // Save returns something that counts as false when the file was written.
  ASSERT_FALSE(keys.Save(folder / "Data.bytes"));
}

// Encrypts the seconds as decimal text, not as a binary number, and places the result in "st" as
// Base64. The maintenance flag travels beside it unencrypted.
std::string ServerTimeAnswerText(const std::string& seconds, bool maintenance) {
  const auto cipher =
      AesCbc::Encrypt(std::vector<uint8_t>(seconds.begin(), seconds.end()), *HexBytes::Decode(kServerTimeKeyHex, 32),
                      *HexBytes::Decode(kServerTimeIvHex, 16));
  return R"({"st": ")" + Base64::Encode(*cipher) + R"(", "mn": )" + (maintenance ? "true" : "false") + "}";
}

}  // namespace

TEST_F(ZorvGameManagerTest, StartUpRunsItsStepsInOrder) {
  ZorvGameManager* gm = GM::I().get();
  ASSERT_NE(gm, nullptr);
  gm->InitSetting();
  gm->LoadMasterDataAsync({});  // too early: before the set-up step it does nothing
  // Still inside the short wait of the set-up step; the further 0.1 s below takes it past the end.
  StepFor(0.05);
  EXPECT_FALSE(gm->IsSetting());
  EXPECT_EQ(Service::Player(), nullptr);

  StepFor(0.1);
  EXPECT_TRUE(gm->IsSetting());
  EXPECT_FALSE(gm->HasMasterCashe()) << "the early master load did nothing";
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_NE(GD::I()->PlayerDAO(), nullptr);
  EXPECT_TRUE(AllMade(Service::Version(), Service::Analytics(), Service::GDPR(), Service::Player()));
  EXPECT_EQ(Service::Param(), nullptr) << "made only once the caches exist";

  gm->LoadMasterDataAsync({});
  ASSERT_TRUE(StepUntil([gm] { return gm->IsInitialized(); }));
  EXPECT_TRUE(gm->HasMasterCashe());
  EXPECT_FALSE(gm->IsReboot());
  EXPECT_TRUE(AllMade(Service::Param(), Service::Word(), Service::Ad(), Service::Review(), Service::Push(),
                      Service::Skin(), Service::Stage(), Service::PlayerClearStage()));

  // Keeps the address, so that a service built anew by the second call would be noticed.
  const ParameterService* param = Service::Param().get();
  gm->CasheData();
  EXPECT_EQ(Service::Param(), param) << "a second CasheData builds nothing";
}

TEST_F(ZorvGameManagerTest, TimeScaleReachesTheEngineOnlyOnceTheCachesExist) {
  // The engine's scale is process-wide, so the test starts from a known value and puts it back at
  // the end.
  engine::Time::SetTimeScale(1.0f);
  GM::I()->SetTimeScale(0.5f);
  EXPECT_FLOAT_EQ(GM::I()->TimeScale(), 0.5f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  Boot();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f) << "applied when the caches were built";
  GM::I()->SetTimeScale(2.0f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f) << "applied at once afterwards";
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(ZorvGameManagerTest, PauseDoesNothingBeforeStartUpCompletesAndSavesAfterwards) {
  runtime.SendApplicationPause(true);
  runtime.SendApplicationPause(false);
  EXPECT_FALSE(log.Contains("OnApplicationPause"));

  Boot();
  // Removes the boot's own lines, so the next checks see only what the pause events wrote.
  log.Clear();
  runtime.SendApplicationPause(true);
  EXPECT_TRUE(log.Contains("OnApplicationPause: to the background"));
  runtime.SendApplicationPause(false);
  EXPECT_TRUE(log.Contains("OnApplicationPause: back from the background"));
}

TEST_F(ZorvGameManagerTest, CachingKeepsVersionAnalyticsAndConsentAndARebootStartsOver) {
  ZorvGameManager* gm = GM::I().get();
  gm->InitSetting();
  ASSERT_TRUE(StepUntil([gm] { return gm->IsSetting(); }));
  // Only addresses are kept, to see which services stay the same object. They must not be read
  // through later, as the player service is replaced and the others may be.
  const void* version = Service::Version().get();
  const void* analytics = Service::Analytics().get();
  const void* gdpr = Service::GDPR().get();
  const void* firstPlayer = Service::Player().get();
  gm->LoadMasterDataAsync({});
  ASSERT_TRUE(StepUntil([gm] { return gm->IsInitialized(); }));
  EXPECT_EQ(Service::Version(), version);
  EXPECT_EQ(Service::Analytics(), analytics);
  EXPECT_EQ(Service::GDPR(), gdpr);
  EXPECT_NE(Service::Player(), firstPlayer) << "the player service is made anew over the caches";
  const void* param = Service::Param().get();
  const void* stage = Service::Stage().get();

  // Reboot drops the initialised state and the caches but keeps the set-up flag, so the manager is
  // ready for another master load.
  gm->Reboot();
  EXPECT_FALSE(gm->IsInitialized());
  EXPECT_FALSE(gm->HasMasterCashe());
  EXPECT_TRUE(gm->IsReboot());
  EXPECT_TRUE(gm->IsSetting());
  // Loading the scene again creates a second game manager; the two frames give it time to appear
  // and remove itself.
  engine::SceneManager::LoadScene(GlobalSceneName::Loading);
  runtime.Step(kFrame);
  runtime.Step(kFrame);
  EXPECT_EQ(GM::I(), gm) << "the Loading scene's new game manager removed itself";

  Boot();
  EXPECT_FALSE(gm->IsReboot());
  EXPECT_TRUE(gm->HasMasterCashe());
  EXPECT_NE(Service::Param(), param);
  EXPECT_NE(Service::Stage(), stage);
}

TEST_F(ZorvGameManagerTest, ServerTimeSyncSetsTheGameClockAndEndsAlsoWhenTheRequestFails) {
  // The keys must lie in the data folder before the sync, since the answer is decrypted with them.
  WriteKeyFile(dataDir.path());
  const DateTime device = DateTime::FromParts(2023, 11, 14, 12, 0, 0);
  // A clock that stands still makes the final comparison exact to the second.
  ZorvTimeUtil::SetDeviceClock([device] { return device; });
  TestHttpServer server;
  server.SetRoute("/time", {200, ServerTimeAnswerText("1700000000", true)});
  server.SetRoute("/garbled", {200, "{}"});

  struct Case {
    // Holds its own string, because server.url makes the address only at run time.
    std::string url;
    bool fails;
    const char* logged;
  };
  // The good answer has to come last: it sets the clock offset and the maintenance flag, which the
  // failing cases expect to be untouched.
  for (const Case& c : {Case{"", true, "Server time request failed: "},
                        Case{server.url("/missing"), true, "Server time request failed: "},
                        Case{server.url("/garbled"), true, "the server-time answer was not applied"},
                        Case{server.url("/time"), false, "Server time: "}}) {
    URL::SERVER_TIME_URL = c.url;
    log.Clear();
    bool failed = false;
    bool done = false;
    // The routine advances only as the runtime is stepped, so the wait below must keep stepping
    // frames while the server answers.
    GM::I()->StartRoutine(SyncThenMark(GM::I().get(), failed, done));
    ASSERT_TRUE(StepUntilAnswered([&done] { return done; })) << c.url;
    EXPECT_EQ(failed, c.fails) << c.url;
    EXPECT_TRUE(log.Contains(c.logged)) << c.url;
    if (c.fails) {
      EXPECT_EQ(ZorvTimeUtil::DiffTimeFromServer, 0) << c.url;
      EXPECT_FALSE(GM::I()->IsInMaintenance());
    }
  }
  // 32400 is 9 * 3600, so the expected clock reads 1700032400.
  EXPECT_EQ(ZorvTimeUtil::GetNow(), 1700000000 + 32400) << "the server's clock at UTC+9";
  EXPECT_TRUE(GM::I()->IsInMaintenance());
}

TEST_F(ZorvGameManagerTest, GoingToTheBackgroundAndQuittingWriteWhatWaitsForTheNextSave) {
  Boot();
  engine::PlayerPrefs::SetInt("IsDebugRemoveAdMode", 1);
  GD::M()->PlayerEntity.Value().PlayerItemParamCount = 12;  // kept in memory until the next save
  GM::I()->OnApplicationPause(true);
  // Reload discards the values in memory, so the next read shows what is on disk.
  engine::PlayerPrefs::Reload();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IsDebugRemoveAdMode"), 1) << "the preferences are on disk";
  PlayerEntity saved;
  // Fetches the row from the database into a separate object, past the cached record that was
  // changed above.
  GD::I()->GetEntityData("1", saved, PlayerEntity::TableName);
  EXPECT_EQ(saved.PlayerItemParamCount, 12);

  // Values that differ from the first round, so what the pause saved cannot pass for the quit's
  // save.
  GD::M()->PlayerEntity.Value().PlayerItemParamCount = 20;
  engine::PlayerPrefs::SetInt("IsDebugRemoveAdMode", 0);
  runtime.SendApplicationQuit();
  engine::PlayerPrefs::Reload();
  // The default of -1 tells a stored 0 apart from a key that is missing.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IsDebugRemoveAdMode", -1), 0);
  GD::I()->GetEntityData("1", saved, PlayerEntity::TableName);
  EXPECT_EQ(saved.PlayerItemParamCount, 20);
}
