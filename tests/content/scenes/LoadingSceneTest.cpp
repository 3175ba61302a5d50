#include "content/scenes/LoadingScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameContent.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "game/core/GD.h"
#include "game/core/GM.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/ZorvGameManager.h"
#include "game/data/ZorvDataManager.h"
#include "game/sdk/AndroidBridge.h"
#include "game/sdk/NativeEnvironment.h"
#include "game/sdk/desktop/DesktopSdkSimulator.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

TEST(LoadingSceneTest, HoldsTheGameAndDataManagersWhichOutliveIt) {
  LogCapture log;
  TempDir dataDir;
  engine::Application::SetPersistentDataPath(dataDir.path());
  // The loading screen tells the publisher SDK it is up; the executable installs the device side.
  const auto device = Nalvex::DesktopSdkSimulator::Install({});
  GameContent::Register();
  engine::SceneManager::RegisterScene("LoadingSceneTestNext", [](engine::Scene&) {});
  {
    engine::Runtime runtime;
    engine::SceneManager::LoadScene(GlobalSceneName::Loading);
    runtime.Step(1 / 60.0);
    engine::Ref<ZorvGameManager> gameManager = GM::I().get();
    engine::Ref<ZorvDataManager> dataManager = GD::I().get();
    ASSERT_TRUE(gameManager);
    ASSERT_TRUE(dataManager);
    engine::SceneManager::LoadScene("LoadingSceneTestNext");
    runtime.Step(1 / 60.0);
    EXPECT_TRUE(gameManager);
    EXPECT_TRUE(dataManager);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
    EXPECT_EQ(device->PositionsOf("TJCustomEvent"), (std::vector<std::string>{"app_loading_show"}));
  }
  Nalvex::NativeEnvironment::Clear();
  Nalvex::AndroidBridge::Release();
  engine::Application::SetPersistentDataPath({});
}
