/*
 * Tests the lookup of numeric parameters by keyword. Rows go into the data manager's cached list
 * first, and a ParameterService built afterwards copies them into its own lookup. That order
 * matters: a row added after construction stays unseen until CacheMasterData runs.
 */
#include "game/services/ParameterService.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/core/GD.h"
#include "game/data/ZorvDataManager.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/data/entity/ParameterEntity.h"
#include "tests/support/LogCapture.h"

namespace {

// A data manager whose cached parameter list the test fills in; no database is involved.
class ParameterServiceTest : public ::testing::Test {
 protected:
  // The runtime member is already constructed when SetUp runs, so the object has a world to live
  // in. GD::M() is usable in AddRow only after this.
  void SetUp() override { engine::GameObject::Create("ZorvDataManager")->AddComponent<ZorvDataManager>(); }
  static void AddRow(const char* keyword, float number) {
    ParameterEntity row;
    // Ids follow the list size, so the first row gets 1, and numbering starts at 1 again after the
    // list is cleared.
    row.Id = static_cast<int32_t>(GD::M()->ParameterList.size()) + 1;
    row.Keyword = keyword;
    row.Number = number;
    GD::M()->ParameterList.push_back(row);
  }

  LogCapture log;
  engine::Runtime runtime;
};

}  // namespace

TEST_F(ParameterServiceTest, ALaterRowWithTheSameKeywordWins) {
  AddRow("move_speed", 3);
  AddRow("move_speed", 5);
  const ParameterService params;
  EXPECT_FLOAT_EQ(params.GetParam("move_speed"), 5);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
}

TEST_F(ParameterServiceTest, AMissingOrDifferentlyCasedKeywordLogsAndGivesZero) {
  AddRow("move_speed", 3);
  const ParameterService params;
  EXPECT_FLOAT_EQ(params.GetParam("Move_Speed"), 0);
  EXPECT_TRUE(log.Contains("[Master] no parameter Move_Speed"));
  EXPECT_FLOAT_EQ(params.GetParam("jump_speed"), 0);
  // One error for each failed lookup: the wrong case and the unknown word.
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 2);
}

TEST_F(ParameterServiceTest, WholeNumbersAreTruncatedByTheCaller) {
  AddRow("default_skin_id", 3.9f);
  AddRow("fullscreen_ad_rate", 0.25f);
  const ParameterService params;
  // The service keeps the fraction, so the cast turns 3.9 into 3 rather than rounding it to 4.
  EXPECT_EQ(static_cast<int>(params.GetParam("default_skin_id")), 3);
  EXPECT_FLOAT_EQ(params.GetParam("fullscreen_ad_rate"), 0.25f);
}

TEST_F(ParameterServiceTest, CacheMasterDataReadsTheListAgain) {
  AddRow("move_speed", 3);
  ParameterService params;
  // Clearing the list alone does not touch what the service has cached; the reload below must drop
  // move_speed as well as add swim_speed.
  GD::M()->ParameterList.clear();
  AddRow("swim_speed", 2);
  params.CacheMasterData();
  EXPECT_FLOAT_EQ(params.GetParam("swim_speed"), 2);
  EXPECT_FLOAT_EQ(params.GetParam("move_speed"), 0) << "rows of the old list are gone";
}
