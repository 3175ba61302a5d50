/*
 * Drives the game manager through its start-up and checks what exists after each step. InitSetting
 * comes first and needs several frames; LoadMasterDataAsync follows and ends with the caches and
 * the remaining services built. The fixture loads a scene with both managers over a temporary data
 * folder and steps the runtime by hand, so each wait ends on a condition or a frame limit. Further
 * tests cover the time scale, application pause and a reboot, which goes through the start-up
 * again on the same manager.
 */
#include "game/core/ZorvGameManager.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "game/core/GD.h"
#include "game/core/GM.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/Service.h"
#include "game/data/ZorvDataManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

// The 60.0 forces a floating-point division; 1 / 60 would be 0 and no time would pass.
constexpr double kFrame = 1 / 60.0;

// The Loading scene with its managers on a fresh data folder, driven frame by frame.
class ZorvGameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the scene loads, so the managers work on the temporary folder from the start.
    engine::Application::SetPersistentDataPath(dataDir.path());
    // The managers as the Loading scene holds them.
    engine::SceneManager::RegisterScene(GlobalSceneName::Loading, [](engine::Scene&) {
      engine::GameObject::Create("ZorvGameManager")->AddComponent<ZorvGameManager>();
      engine::GameObject::Create("ZorvDataManager")->AddComponent<ZorvDataManager>();
    });
    engine::SceneManager::LoadScene(GlobalSceneName::Loading);
    // One frame after the load, so GM::I() finds the manager when the test body begins.
    runtime.Step(kFrame);
  }
  void TearDown() override { engine::Application::SetPersistentDataPath({}); }

  void StepFor(double seconds) {
    // Runs whole frames only: 0.05 s takes three, or four if the summed frame times fall just
    // short of it.
    for (double t = 0; t < seconds; t += kFrame) runtime.Step(kFrame);
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
    // The condition is asked before each step, so one that already holds costs no frame. The
    // default of 600 frames is 10 s of game time, and the final call tells success from giving up.
    for (int i = 0; i < maxFrames && !done(); ++i) runtime.Step(kFrame);
    return done();
  }
  // The start-up as the loading presenter drives it.
  void Boot() {
    // The first wait must succeed before the masters are requested, since that request does
    // nothing until IsSetting() is true. After a Reboot the flag is still set, so the first wait
    // ends at once.
    GM::I()->InitSetting();
    ASSERT_TRUE(StepUntil([] { return GM::I()->IsSetting(); }));
    GM::I()->LoadMasterDataAsync({});
    ASSERT_TRUE(StepUntil([] { return GM::I()->IsInitialized(); }));
  }

  LogCapture log;
  TempDir dataDir;
  engine::Runtime runtime;
};

}  // namespace

TEST_F(ZorvGameManagerTest, StartUpRunsItsStepsInOrder) {
  ZorvGameManager* gm = GM::I();
  ASSERT_NE(gm, nullptr);
  gm->InitSetting();
  gm->LoadMasterDataAsync({});  // too early: before the set-up step it does nothing
  // Lands inside the set-up step, which is still running after about 0.05 s and done after about
  // 0.15 s.
  StepFor(0.05);
  EXPECT_FALSE(gm->IsSetting());
  EXPECT_EQ(Service::Player(), nullptr);

  StepFor(0.1);
  EXPECT_TRUE(gm->IsSetting());
  EXPECT_FALSE(gm->HasMasterCashe()) << "the early master load did nothing";
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_NE(GD::I()->PlayerDAO(), nullptr);
  // Casting to const void* lets handles of different types share one list; only null or not null
  // matters here.
  for (const void* created : {static_cast<const void*>(Service::Analytics()),
                              static_cast<const void*>(Service::GDPR()), static_cast<const void*>(Service::Player())}) {
    EXPECT_NE(created, nullptr);
  }
  EXPECT_EQ(Service::Param(), nullptr) << "made only once the caches exist";

  gm->LoadMasterDataAsync({});
  ASSERT_TRUE(StepUntil([gm] { return gm->IsInitialized(); }));
  EXPECT_TRUE(gm->HasMasterCashe());
  EXPECT_FALSE(gm->IsReboot());
  for (const void* created : {static_cast<const void*>(Service::Param()), static_cast<const void*>(Service::Word()),
                              static_cast<const void*>(Service::Ad()), static_cast<const void*>(Service::Review()),
                              static_cast<const void*>(Service::Push()), static_cast<const void*>(Service::Skin()),
                              static_cast<const void*>(Service::Stage()),
                              static_cast<const void*>(Service::PlayerClearStage())}) {
    EXPECT_NE(created, nullptr);
  }

  // Remembers the address, so that a rebuilt service would show up as a different one.
  const ParameterService* param = Service::Param();
  gm->CasheData();
  EXPECT_EQ(Service::Param(), param) << "a second CasheData builds nothing";
}

TEST_F(ZorvGameManagerTest, TimeScaleReachesTheEngineOnlyOnceTheCachesExist) {
  engine::Time::SetTimeScale(1.0f);
  // Until the caches exist the value is only remembered: the manager reports 0.5 while the engine
  // stays at 1.0.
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
  // Drops the lines logged during start-up, so the checks below see only what the pause events
  // write.
  log.Clear();
  runtime.SendApplicationPause(true);
  // The logged text says that the app goes to the background; the one checked after the resume
  // says that it came back.
  EXPECT_TRUE(log.Contains("OnApplicationPause: バックグラウンドへ遷移"));
  runtime.SendApplicationPause(false);
  EXPECT_TRUE(log.Contains("OnApplicationPause: バックグラウンドから復帰"));
}

TEST_F(ZorvGameManagerTest, CachingKeepsAnalyticsAndConsentAndARebootStartsOver) {
  ZorvGameManager* gm = GM::I();
  gm->InitSetting();
  ASSERT_TRUE(StepUntil([gm] { return gm->IsSetting(); }));
  // Kept as plain addresses for comparison and never dereferenced, since the service behind one
  // may be replaced.
  const void* analytics = Service::Analytics();
  const void* gdpr = Service::GDPR();
  const void* firstPlayer = Service::Player();
  gm->LoadMasterDataAsync({});
  ASSERT_TRUE(StepUntil([gm] { return gm->IsInitialized(); }));
  EXPECT_EQ(Service::Analytics(), analytics);
  EXPECT_EQ(Service::GDPR(), gdpr);
  EXPECT_NE(Service::Player(), firstPlayer) << "the player service is made anew over the caches";
  const void* param = Service::Param();
  const void* stage = Service::Stage();

  // Clears the initialized state and the master caches but leaves the set-up step done. IsReboot()
  // stays true until the next start-up completes.
  gm->Reboot();
  EXPECT_FALSE(gm->IsInitialized());
  EXPECT_FALSE(gm->HasMasterCashe());
  EXPECT_TRUE(gm->IsReboot());
  EXPECT_TRUE(gm->IsSetting());
  // The scene's builder makes a second game manager, which has to give way to the one that lived
  // through the load; the two frames below let that happen.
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
