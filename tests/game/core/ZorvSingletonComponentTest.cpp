/*
 * Checks the one-copy rule of ZorvSingletonComponent across scene loads. By default the first copy
 * survives a load and a copy from a later scene destroys itself, while a type that turns
 * IsDontDestroy off goes away with its scene. The coins value marks which scene built a bank, so a
 * test can tell the kept copy from the later one.
 */
#include "game/core/ZorvSingletonComponent.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "tests/support/LogCapture.h"

namespace {

class CoinBank : public ZorvSingletonComponent<CoinBank> {
 public:
  int coins = 0;
};

class SceneOnlyBoard : public ZorvSingletonComponent<SceneOnlyBoard> {
 public:
  // Set in the constructor, so the choice is in place before the engine can call anything on the
  // finished component.
  SceneOnlyBoard() { IsDontDestroy = false; }
};

constexpr double kFrame = 1 / 60.0;

class ZorvSingletonComponentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Registered once for the suite, but the builder runs again for each load and makes new
    // objects each time.
    engine::SceneManager::RegisterScene("SingletonFirst", [](engine::Scene&) {
      engine::GameObject::Create("Bank")->AddComponent<CoinBank>()->coins = 1;
    });
    engine::SceneManager::RegisterScene("SingletonSecond", [](engine::Scene&) {
      // The coins are written after AddComponent returns, so a surplus copy must still be alive at
      // that point; its removal may not free it inside the call.
      engine::GameObject::Create("Bank")->AddComponent<CoinBank>()->coins = 2;
      engine::GameObject::Create("Board")->AddComponent<SceneOnlyBoard>();
    });
    engine::SceneManager::RegisterScene("SingletonEmpty", [](engine::Scene&) {});
  }

  LogCapture log;
  engine::Runtime runtime;
};

}  // namespace

TEST_F(ZorvSingletonComponentTest, ASecondCopyInALaterSceneRemovesItselfAndTheFirstStays) {
  engine::SceneManager::LoadScene("SingletonFirst");
  runtime.Step(kFrame);
  // Held as a Ref, not a raw pointer, because it can be asked after a load whether its object
  // still lives.
  engine::Ref<CoinBank> first = CoinBank::Instance();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->coins, 1);

  engine::SceneManager::LoadScene("SingletonSecond");
  runtime.Step(kFrame);
  // The second frame gives the surplus copy's removal time to finish before the copies are
  // counted.
  runtime.Step(kFrame);
  EXPECT_EQ(CoinBank::Instance(), first.get()) << "the kept copy survived the load";
  EXPECT_EQ(first->coins, 1);
  int copies = 0;
  // Counts over the active objects, because Instance() gives one answer even if two copies were
  // alive.
  engine::GameObject::ForEachActive(
      [&](engine::GameObject* object) { copies += static_cast<int>(object->GetComponents<CoinBank>().size()); });
  EXPECT_EQ(copies, 1) << "the second copy destroyed its object";
}

TEST_F(ZorvSingletonComponentTest, WithoutKeepingItDoesNotSurviveALoad) {
  // This scene is loaded first here, so its bank is the copy that is kept. The empty scene then
  // removes the board and leaves the bank.
  engine::SceneManager::LoadScene("SingletonSecond");
  runtime.Step(kFrame);
  engine::Ref<SceneOnlyBoard> board = SceneOnlyBoard::Instance();
  ASSERT_TRUE(board);
  engine::SceneManager::LoadScene("SingletonEmpty");
  runtime.Step(kFrame);
  EXPECT_FALSE(board);
  EXPECT_TRUE(engine::Ref<CoinBank>(CoinBank::Instance())) << "the kept one still lives";
}

TEST_F(ZorvSingletonComponentTest, NoCopyAnywhereLogsTheTypeAndGivesNull) {
  engine::SceneManager::LoadScene("SingletonEmpty");
  runtime.Step(kFrame);
  EXPECT_EQ(SceneOnlyBoard::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("No GameObject carries ")) << "the type is named";
  EXPECT_TRUE(log.Contains("SceneOnlyBoard"));
}
