#include "game/boot/GameQuit.h"

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/ui/Ui.h"
#include "game/boot/ZorvGameManager.h"
#include "game/core/GD.h"
#include "game/core/Service.h"
#include "game/data/SqlCipher.h"
#include "game/data/ZorvDataManager.h"
#include "game/popups/CommonPopup.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/services/PlayerService.h"
#include "tests/support/BootedGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

// Another connection holding the database keeps every save of the game out, as a full disk does.
class SavesKeptOut {
 public:
  SavesKeptOut() : holder_(GD::I()->DatabasePath(), GD::I()->Database()->Keys()) {
    holder_.Acquire();
    sqlite3_exec(holder_.Handle(), "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);
  }
  void LetIn() { holder_.Reset(); }

 private:
  EncryptedDatabase holder_;
};

int SavedCoins() {
  EncryptedDatabase reader(GD::I()->DatabasePath(), GD::I()->Database()->Keys());
  reader.Acquire();
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(reader.Handle(), "SELECT coin FROM player_info WHERE id = 1;", -1, &statement, nullptr);
  const int coins = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
  sqlite3_finalize(statement);
  return coins;
}

class GameQuitTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::Application::ResetQuitRequest(); }

  LogCapture log;
  TempDir dir;
  BootedGame game{dir.path()};
};

// The window's quit with progress that cannot be saved: the game saves again, and when that
// fails too it asks; "try again" saves once more and ends the game when the save goes in.
TEST_F(GameQuitTest, AQuitWithUnsavedProgressAsksAndTryAgainSavesOnceTheDiskTakesIt) {
  ASSERT_TRUE(game.booted());
  SavesKeptOut keptOut;
  Service::Player()->AddCoin(123);
  const int coins = Service::Player()->Coin();
  ASSERT_TRUE(GameQuit::UnsavedProgress());

  EXPECT_FALSE(ZorvGameManager::Instance()->MayQuit());
  game.Step(30);
  // The top dialog, over the notice that told of the first failed save.
  const auto& dialogs = ZorvPopupManager::InstanceIfAny()->displayedStack();
  ASSERT_FALSE(dialogs.empty());
  auto* box = dialogs.back()->GetComponent<CommonPopup>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->_yesTxt->text(), GameQuit::kRetryCaption);
  EXPECT_EQ(box->_noTxt->text(), GameQuit::kQuitAnywayCaption);

  keptOut.LetIn();
  ASSERT_TRUE(engine::Ui::Click("YesBtn"));
  EXPECT_TRUE(engine::Application::IsQuitRequested()) << "try again asks to quit again";
  EXPECT_TRUE(ZorvGameManager::Instance()->MayQuit());
  EXPECT_FALSE(GameQuit::UnsavedProgress());
  EXPECT_EQ(SavedCoins(), coins);
}

TEST_F(GameQuitTest, QuitAnywayEndsTheGameWithTheProgressLeftUnsaved) {
  ASSERT_TRUE(game.booted());
  SavesKeptOut keptOut;
  Service::Player()->AddCoin(5);
  EXPECT_FALSE(ZorvGameManager::Instance()->MayQuit());
  game.Step(30);
  ASSERT_TRUE(engine::Ui::Click("NoBtn"));
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  EXPECT_TRUE(ZorvGameManager::Instance()->MayQuit()) << "the player chose to lose it";
  EXPECT_TRUE(GameQuit::UnsavedProgress());
}

}  // namespace
