// A game stopped in the middle of a skin purchase (the process killed) never keeps the payment
// without the skin: the purchase reaches the database file whole or not at all.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "content/scenes/SkinScene.h"
#include "engine/core/GameObject.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/Service.h"
#include "game/services/PlayerService.h"
#include "game/services/SkinService.h"
#include "game/skin/SkinPresenter.h"
#include "tests/support/BootedGame.h"

namespace {

constexpr int32_t kSporty = 2;  // what the first draw of a normal skin gives
constexpr int kCoins = 1500;
constexpr int kPrice = 1000;
constexpr const char* kFolderVariable = "PLIMBO_KILLED_PURCHASE_DIR";

Nalvex::DesktopSdkConfig VideoChannel() {
  Nalvex::DesktopSdkConfig sdk;
  sdk.channel = "vivo";
  return sdk;
}

// The same folder in the test and in the child process that is killed (which runs the test
// again from its start, so it finds the folder through the environment).
std::filesystem::path DataFolder(const char* which) {
  const std::string variable = std::string(kFolderVariable) + "_" + which;
  if (const char* set = std::getenv(variable.c_str())) return set;
  const auto folder = std::filesystem::temp_directory_path() /
                      ("plimbo-killed-purchase-" + std::string(which) + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  ::setenv(variable.c_str(), folder.c_str(), 1);
  return folder;
}

// Plays to the unlock button with coins for one normal skin and presses it; `killInside` stops
// the process from inside the purchase, once the skin has been chosen, else right after it.
[[noreturn]] void BuyAndDie(const std::filesystem::path& folder, bool killInside) {
  BootedGame game(folder, VideoChannel());
  Service::Player()->AddCoin(kCoins);
  game.LoadScene(GlobalSceneName::Skin);
  auto* presenter = engine::GameObject::Find(SkinScene::kPresenterName)->GetComponent<SkinPresenter>();
  if (killInside) {
    presenter->Model()->SkinReactiveProperty().Skip(1).Subscribe([](const SkinEntity&) { std::raise(SIGKILL); });
  }
  game.Click("UnlockSkinBtn");
  std::raise(SIGKILL);
  std::_Exit(0);
}

class SkinPurchaseKillTest : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(SkinPurchaseKillTest, KilledInsideThePurchaseNothingIsTakenOrGiven) {
  const std::filesystem::path folder = DataFolder("inside");
  EXPECT_EXIT(BuyAndDie(folder, true), ::testing::KilledBySignal(SIGKILL), "");
  BootedGame game(folder, VideoChannel());
  ASSERT_TRUE(game.booted());
  EXPECT_EQ(Service::Player()->Coin(), kCoins);
  EXPECT_FALSE(Service::Skin()->IsPlayerUnlock(kSporty));
  EXPECT_NE(Service::Player()->PlayerSkinId(), kSporty);
  std::filesystem::remove_all(folder);
}

TEST_F(SkinPurchaseKillTest, KilledRightAfterThePurchaseTheSkinIsOwnedAndWornForItsPrice) {
  const std::filesystem::path folder = DataFolder("after");
  EXPECT_EXIT(BuyAndDie(folder, false), ::testing::KilledBySignal(SIGKILL), "");
  BootedGame game(folder, VideoChannel());
  ASSERT_TRUE(game.booted());
  EXPECT_EQ(Service::Player()->Coin(), kCoins - kPrice);
  EXPECT_TRUE(Service::Skin()->IsPlayerUnlock(kSporty));
  EXPECT_EQ(Service::Player()->PlayerSkinId(), kSporty);
  std::filesystem::remove_all(folder);
}

}  // namespace
