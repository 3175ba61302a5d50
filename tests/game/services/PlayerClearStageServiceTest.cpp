/*
 * Tests the record of cleared stages, kept once per order id. Each test works on a freshly booted
 * game and compares the cached record, read through the service, with the row stored in the
 * database. Creating never overwrites, updating never creates, and a third path fills in records
 * for progress made before such records existed.
 */
#include "game/services/PlayerClearStageService.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "game/services/PlayerService.h"
#include "game/services/StageService.h"
#include "tests/game/services/StageFixtures.h"
#include "tests/support/BootedGame.h"
#include "tests/support/LogCapture.h"

namespace {

class PlayerClearStageServiceTest : public ::testing::Test {
 protected:
  static PlayerClearStageService& Records() { return *Service::PlayerClearStage(); }
  // Reads the rows from the database again on each call, so it shows what was really saved and not
  // what the cache holds. It gives nullopt when no row has the order id.
  std::optional<PlayerClearStageEntity> Saved(int32_t orderId) {
    const auto rows = game.SavedRows<PlayerClearStageEntity>();
    const auto found =
        std::find_if(rows.begin(), rows.end(), [orderId](const auto& r) { return r.OrderId == orderId; });
    if (found == rows.end()) return std::nullopt;
    return *found;
  }

  LogCapture log;
  BootedGame game;
};

}  // namespace

TEST_F(PlayerClearStageServiceTest, TheFirstClearIsRecordedAndSavedOnce) {
  // The arguments are order id, stage id, item count and clear time.
  Records().CreatePlayerClearStage(1, 4, 12, 50);
  ASSERT_TRUE(Saved(1));
  EXPECT_EQ(Saved(1)->StageId, 4);
  EXPECT_GT(Saved(1)->Id, 0) << "ids continue after the seeded row";

  Records().CreatePlayerClearStage(1, 5, 99, 1);
  EXPECT_EQ(Records().GetPlayerStageEntity(1)->ItemCount, 12) << "an existing record stays as it is";
  EXPECT_EQ(Saved(1)->ClearTime, 50);
}

TEST_F(PlayerClearStageServiceTest, AnUpdateKeepsTheBestCountAndTime) {
  Records().UpdateClearStage(2, 3, 10, 10);
  EXPECT_FALSE(Records().GetPlayerStageEntity(2)) << "no record, nothing made";
  EXPECT_FALSE(Saved(2));

  Records().CreatePlayerClearStage(2, 3, 20, 40);
  // The stage id is replaced, while count and time are judged separately: the larger of 20 and 15
  // stays 20, and the smaller of 40 and 35 becomes 35.
  Records().UpdateClearStage(2, 6, 15, 35);
  const auto record = Records().GetPlayerStageEntity(2);
  EXPECT_EQ(record->StageId, 6);
  EXPECT_EQ(record->ItemCount, 20) << "the worse count is not taken";
  EXPECT_EQ(record->ClearTime, 35) << "the better time is";
  EXPECT_EQ(Saved(2)->ClearTime, 35);
  EXPECT_EQ(Saved(2)->ItemCount, 20);
}

TEST_F(PlayerClearStageServiceTest, OldProgressPastTheTableIsRecordedWithEligibleStages) {
  auto& model = BootedGame::Model();
  model.StageList = {MakeStage(1), MakeStage(2), MakeStage(3)};
  model.StageOrderList = {MakeOrder(1, 1), MakeOrder(2, 2)};
  BootedGame::SetParam("random_release_mix_stage_order", 1);  // only stage 2 takes part in random choice
  BootedGame::SetParam("threshold_item_count_min", 5);
  BootedGame::SetParam("threshold_item_count_max", 5);
  // The time limits are cut to whole numbers before the draw, so 20.7 and 21.9 allow 20 or 21. The
  // equal count limits above leave only 5.
  BootedGame::SetParam("threshold_clear_time_min", 20.7f);
  BootedGame::SetParam("threshold_clear_time_max", 21.9f);
  // Being on stage 5 means orders 1 to 4 were cleared. The order table covers 1 and 2; orders 3
  // and 4 must be given stage 2, the one eligible for random choice.
  BootedGame::Record().CurrentStageNum = 5;

  Records().CreateOldClearStageDatas();
  for (int32_t order = 1; order <= 4; ++order) {
    const auto record = Records().GetPlayerStageEntity(order);
    ASSERT_TRUE(record) << order;
    EXPECT_EQ(record->StageId, order <= 2 ? order : 2) << order;
    EXPECT_EQ(record->ItemCount, 5);
    EXPECT_TRUE(record->ClearTime == 20 || record->ClearTime == 21) << "both ends, truncated";
    EXPECT_TRUE(Saved(order)) << order;
  }
  EXPECT_FALSE(Records().GetPlayerStageEntity(5));
  EXPECT_FALSE(Service::Stage()->IsStageQueueContains(MakeStage(2))) << "the queue is consulted, not filled";
}
