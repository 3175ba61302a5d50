#include "content/scenes/LoadingScene.h"

#include <gtest/gtest.h>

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
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

TEST(LoadingSceneTest, HoldsTheGameAndDataManagersWhichOutliveIt) {
  LogCapture log;
  TempDir dataDir;
  engine::Application::SetPersistentDataPath(dataDir.path());
  GameContent::Register();
  engine::SceneManager::RegisterScene("LoadingSceneTestNext", [](engine::Scene&) {});
  {
    engine::Runtime runtime;
    engine::SceneManager::LoadScene(GlobalSceneName::Loading);
    runtime.Step(1 / 60.0);
    engine::Ref<ZorvGameManager> gameManager = GM::I();
    engine::Ref<ZorvDataManager> dataManager = GD::I();
    ASSERT_TRUE(gameManager);
    ASSERT_TRUE(dataManager);
    engine::SceneManager::LoadScene("LoadingSceneTestNext");
    runtime.Step(1 / 60.0);
    EXPECT_TRUE(gameManager);
    EXPECT_TRUE(dataManager);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
  }
  engine::Application::SetPersistentDataPath({});
}
