/*
 * Tests how stages, orders, ranks, rank colours and course rows are chosen from the master tables.
 * The fixture boots a game and then replaces its stage and order lists and its random parameters,
 * and each test changes those lists further before asking the service. Many cases shrink the
 * candidates to a single row, so that a random choice has a known answer. Others repeat a draw
 * many times, or reset the seed, to pin down what may come out.
 */
#include "game/data/entity/BgEntity.h"
#include "game/data/entity/ChallengeEntity.h"
#include "game/data/entity/NPCEntity.h"
#include "game/services/StageService.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Random.h"
#include "game/services/PlayerClearStageService.h"
#include "game/services/WordService.h"
#include "tests/game/services/StageFixtures.h"
#include "tests/support/BootedGame.h"
#include "tests/support/LogCapture.h"

namespace {

// Three stage orders playing stages 1, 2 and 3, and stages 1 to 6 (4 to 6 are used by no order).
class StageServiceTest : public ::testing::Test {
 protected:
  // Runs after the game member has been constructed, so these small lists replace what the boot
  // put into the model. The mix order 0 lies below every order id here, which makes stages 1 to 3
  // all eligible for random choice.
  void SetUp() override {
    auto& model = BootedGame::Model();
    model.StageList = {MakeStage(1), MakeStage(2), MakeStage(3), MakeStage(4), MakeStage(5), MakeStage(6)};
    model.StageOrderList = {MakeOrder(1, 1), MakeOrder(2, 2), MakeOrder(3, 3)};
    BootedGame::SetParam("random_release_mix_stage_order", 0);
    BootedGame::SetParam("random_stage_queue_count", 5);
    BootedGame::SetParam("random_order_coin", 250.9f);
    BootedGame::SetParam("random_order_normal_skin_parameter", 20);
    BootedGame::SetParam("random_order_item_parameter", 30);
  }
  static StageService& Stages() { return *Service::Stage(); }
  // Collects the order ids as a set, for tests that only need to know whether a drawn id belongs
  // to the table.
  static std::set<int32_t> Ids(const std::vector<StageOrderEntity>& orders) {
    std::set<int32_t> ids;
    for (const auto& order : orders) ids.insert(order.Id);
    return ids;
  }

  // Declared before the game, so it is constructed first and destroyed last and is there for the
  // whole life of the game.
  LogCapture log;
  BootedGame game;
};

}  // namespace

// Numbers 1 to 3 come straight from the table, and number 4 lies past its end, so its order is
// made from the random_order parameters. The coin parameter 250.9 becomes 250 because the fraction
// is dropped, not rounded. The made-up order carries stage id 1, yet the stage actually played may
// be any of 1 to 3.
TEST_F(StageServiceTest, OrdersInTheTablePlayTheirStagesAndLaterOnesAreMadeUp) {
  for (int32_t number = 1; number <= 3; ++number) {
    const auto order = Stages().GetStageOrderEntityByPlayerStageNum(number);
    EXPECT_EQ(order.Coin, 10 * number);
    EXPECT_EQ(Stages().GetUnlockStageEntityByOrder(order)->Id, number);
  }
  const auto fourth = Stages().GetStageOrderEntityByPlayerStageNum(4);
  EXPECT_EQ(fourth.Id, 4);
  EXPECT_EQ(fourth.StageId, 1);
  EXPECT_EQ(fourth.Coin, 250) << "truncated";
  EXPECT_EQ(fourth.NormalSkinParameter, 20);
  EXPECT_EQ(fourth.ItemParameter, 30);
  EXPECT_TRUE(fourth.IsShowAds);
  const auto random = Stages().GetUnlockStageEntityByOrder(fourth);
  ASSERT_TRUE(random);
  EXPECT_TRUE(random->Id >= 1 && random->Id <= 3) << "only stages some order plays take part";
}

// Order 2 asks for stage 2, which is locked. Stage 3 is locked too, and stages 4 to 6 are open but
// belong to no order, so stage 1 is the only candidate left and the random choice is certain.
TEST_F(StageServiceTest, ALockedStageOfAnOrderIsReplacedByAnEligibleOne) {
  BootedGame::Model().StageList[1].VersionAndroid = kLockedVersion;  // stage 2
  BootedGame::Model().StageList[2].VersionAndroid = kLockedVersion;  // stage 3
  const auto stage = Stages().GetUnlockStageEntityByOrder(Stages().GetStageOrderEntityByPlayerStageNum(2));
  ASSERT_TRUE(stage);
  EXPECT_EQ(stage->Id, 1) << "the only unlocked stage an order plays";
  EXPECT_FALSE(Stages().GetUnlockStageEntity(2));
  EXPECT_TRUE(Stages().GetStageEntity(2)) << "still there, only locked";
}

// A stage is eligible when its first order is greater than the mix order, here 2. Stage 1 also
// appears in order 4, which is above 2, but its first order 1 decides and keeps it out. Only stage
// 3 passes, so all 20 draws must give it.
TEST_F(StageServiceTest, OnlyStagesFirstPlayedAfterTheMixOrderAreChosenAtRandom) {
  BootedGame::SetParam("random_release_mix_stage_order", 2);
  BootedGame::Model().StageOrderList.push_back(MakeOrder(4, 1));  // stage 1 again: its first order counts
  EXPECT_FALSE(Stages().IsStageOrderIsUnlockRandom(MakeStage(1)));
  EXPECT_FALSE(Stages().IsStageOrderIsUnlockRandom(MakeStage(2))) << "first order equal to the mix order";
  EXPECT_TRUE(Stages().IsStageOrderIsUnlockRandom(MakeStage(3))) << "one above it";
  EXPECT_FALSE(Stages().IsStageOrderIsUnlockRandom(MakeStage(4))) << "played by no order";
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(Stages().RandomUnlockStageEntity()->Id, 3);
}

// With a count of 2 the queue holds three stages: after 5, 6, 7 and 8 are added, the oldest, 5,
// has been dropped and 6, 7 and 8 remain.
TEST_F(StageServiceTest, TheRecentStageQueueKeepsOneMoreThanItsCount) {
  BootedGame::SetParam("random_stage_queue_count", 2);
  for (int32_t id : {5, 6, 7, 8}) Stages().SetStageQueue(MakeStage(id));
  EXPECT_FALSE(Stages().IsStageQueueContains(MakeStage(5)));
  for (int32_t id : {6, 7, 8}) EXPECT_TRUE(Stages().IsStageQueueContains(MakeStage(id))) << id;
}

// The queue count of 5 from the fixture is large enough that none of the three queued stages drops
// out. Callers have to handle an empty result, which comes once stages 1, 2 and 3 are all in the
// queue.
TEST_F(StageServiceTest, RandomChoiceAvoidsRecentStagesAndMayFindNone) {
  Stages().SetStageQueue(MakeStage(1));
  Stages().SetStageQueue(MakeStage(2));
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(Stages().RandomUnlockStageEntity()->Id, 3);
  Stages().SetStageQueue(MakeStage(3));
  EXPECT_FALSE(Stages().RandomUnlockStageEntity()) << "every eligible stage was played recently";
}

TEST_F(StageServiceTest, RandomChoicesRepeatWithTheSameSeed) {
  // One order for each of the six stages widens the choice, so that a repeated sequence says
  // something about the seed.
  BootedGame::Model().StageOrderList = {};
  for (int32_t id = 1; id <= 6; ++id) BootedGame::Model().StageOrderList.push_back(MakeOrder(id, id));
  const auto draw = [] {
    std::vector<int32_t> ids;
    for (int i = 0; i < 8; ++i) ids.push_back(Service::Stage()->RandomUnlockStageEntity()->Id);
    // Order 99 is not in the table, so this takes the random fallback and puts that choice under
    // the seed check too.
    ids.push_back(Service::Stage()->GetStageOrderById(99));
    return ids;
  };
  engine::Random::InitState(1234);
  const auto first = draw();
  engine::Random::InitState(1234);
  EXPECT_EQ(draw(), first);
  // A choice that always gave the same id would pass the equality above, so at least two different
  // ids are required.
  EXPECT_GT(std::set<int32_t>(first.begin(), first.end()).size(), 1u) << "the draws are not all alike";
}

// The record says that order 10 was cleared on stage 5. No order in the table plays stage 5, so a
// random choice could not give it, and getting it ten times shows that the record decides.
TEST_F(StageServiceTest, AReplayPastTheTablePlaysTheRecordedStage) {
  Service::PlayerClearStage()->CreatePlayerClearStage(10, 5, 12, 40);
  const auto order = Stages().GetStageOrderEntityByPlayerStageNum(10);
  for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(Stages().GetUnlockStageEntityByOrder(order)->Id, 5);
  // Removes stage 6 from the end and then stage 5 at index 4, leaving stages 1 to 4. The order is
  // not given a random stage in its place.
  BootedGame::Model().StageList.pop_back();
  BootedGame::Model().StageList.erase(BootedGame::Model().StageList.begin() + 4);  // stage 5 is gone
  EXPECT_FALSE(Stages().GetUnlockStageEntityByOrder(order)) << "a vanished recorded stage gives none";
}

// A known id is returned unchanged, while 42 is in no row and gives the id of some existing order.
TEST_F(StageServiceTest, StageOrderByIdFallsBackToARandomOrder) {
  EXPECT_EQ(Stages().GetStageOrderById(2), 2);
  for (int draw = 0; draw < 10; ++draw)
    EXPECT_TRUE(Ids(BootedGame::Model().StageOrderList).count(Stages().GetStageOrderById(42)));
  // Index 1 is stage 2. The list of stages still has one entry for each order, with an empty one
  // for order 2, so positions keep matching the orders.
  BootedGame::Model().StageList.erase(BootedGame::Model().StageList.begin() + 1);
  const auto stages = Stages().GetStageOrder();
  ASSERT_EQ(stages.size(), 3u);
  EXPECT_EQ(stages[0]->Id, 1);
  EXPECT_FALSE(stages[1]) << "order 2's stage is missing";
}

// Reaching a threshold exactly does not pass it: 30 items beat 10 and 20 but not 30, which gives
// rank 2, and 30 s beats 60 and 45 but not 30, again rank 2. Without a stage both ranks are 0.
TEST_F(StageServiceTest, RanksCountTheThresholdsStrictlyPassed) {
  const auto stage = MakeStage(1);  // items 10 / 20 / 30, times 60 / 45 / 30
  struct Case {
    int32_t items;
    float time;
    int32_t itemRank;
    int32_t timeRank;
  };
  for (const Case c :
       {Case{10, 60, 0, 0}, Case{11, 59.9f, 1, 1}, Case{30, 30, 2, 2}, Case{31, 29, 3, 3}, Case{0, 99, 0, 0}}) {
    EXPECT_EQ(Stages().GetItemCountRank(c.items, stage), c.itemRank) << c.items;
    EXPECT_EQ(Stages().GetClearTimeRank(c.time, stage), c.timeRank) << c.time;
  }
  EXPECT_EQ(Stages().GetItemCountRank(99, std::nullopt), 0);
  EXPECT_EQ(Stages().GetClearTimeRank(0, std::nullopt), 0);
}

// All the words must be in place before the first GetRankColor call, because that call reads the
// colours of every rank. Gold is first asked for after its word has changed to blue, and still
// comes back yellow.
TEST_F(StageServiceTest, RankColoursComeFromTheWordsOnce) {
  auto& words = Service::Word()->WordDict;
  words["rank_none"] = "#000000";
  words["rank_copper"] = "#FF0000";
  words["rank_silver"] = "not a colour";
  words["rank_gold"] = "#FFFF00";
  EXPECT_EQ(Stages().GetRankColor(1), engine::Color(1, 0, 0, 1));
  // Text that is no colour code gives fully transparent black and does not stop the other ranks
  // from getting their colours.
  EXPECT_EQ(Stages().GetRankColor(2), engine::Color(0, 0, 0, 0)) << "a code that does not parse";
  words["rank_gold"] = "#0000FF";
  EXPECT_EQ(Stages().GetRankColor(3), engine::Color(1, 1, 0, 1)) << "kept from the first call";
}

// Row 1 is the only unlocked field, so the random fallback has one possible result. The only
// gimmick is locked, and then the result is empty rather than a locked row.
TEST_F(StageServiceTest, FieldsAndGimmicksFallBackToARandomUnlockedRow) {
  auto& model = BootedGame::Model();
  model.FieldList = {MakeNamed<FieldEntity>(1), MakeNamed<FieldEntity>(2, kLockedVersion)};
  model.GimmickList = {MakeNamed<GimmickEntity>(1, kLockedVersion)};
  EXPECT_EQ(Stages().GetFieldEntity(1)->Id, 1);
  EXPECT_EQ(Stages().GetFieldEntity(2)->Id, 1) << "locked: the unlocked one instead";
  EXPECT_EQ(Stages().GetFieldEntity(9)->Id, 1) << "missing: the unlocked one instead";
  EXPECT_FALSE(Stages().GetGimmickEntity(1)) << "no unlocked row at all";
}

// What a course is built from: a background always (the first one when the stage's is locked or
// gone), a challenge or goal gimmick only when its own row is open, a rival always while there are
// rival rows.
TEST_F(StageServiceTest, CourseRowsFallBackOnlyWhereTheCourseCannotDoWithout) {
  auto& model = BootedGame::Model();
  // The first background is locked on purpose: the fallback returns it all the same, although
  // background 2 is open, so it goes by position and not by lock.
  model.BgList = {MakeNamed<BgEntity>(1, kLockedVersion), MakeNamed<BgEntity>(2)};
  EXPECT_EQ(Stages().GetBgEntity(2)->Id, 2);
  EXPECT_EQ(Stages().GetBgEntity(1)->Id, 1) << "locked: the first background of all";
  EXPECT_EQ(Stages().GetBgEntity(9)->Id, 1) << "missing: the first background of all";
  model.ChallengeList = {MakeNamed<ChallengeEntity>(1, kLockedVersion), MakeNamed<ChallengeEntity>(2)};
  EXPECT_FALSE(Stages().GetChallengeEntity(1)) << "locked: the stage has no challenge";
  EXPECT_EQ(Stages().GetChallengeEntity(2)->Id, 2);
  NPCEntity rival;
  rival.Id = 4;
  // With a single rival in the table, the fallback for the missing id 9 can only give rival 4.
  model.NPCList = {rival};
  EXPECT_EQ(Stages().GetNPCEntity(9)->Id, 4) << "missing: a rival of the table";
  // An empty table leaves nothing to fall back on, so callers can still get an empty result for
  // rivals and, below, for backgrounds.
  model.NPCList.clear();
  EXPECT_FALSE(Stages().GetNPCEntity(4));
  model.BgList.clear();
  EXPECT_FALSE(Stages().GetBgEntity(1));
}

// Each field is first given a value other than its reset value, so the checks cannot pass unless
// the reset really clears it.
TEST_F(StageServiceTest, ResetNowStageForgetsTheChoiceAndTheCounts) {
  Stages().NowStageEntity = MakeStage(3);
  Stages().GameOverCount = 2;
  Stages().RewardStageOrder = 7;
  Stages().ResetNowStage();
  EXPECT_FALSE(Stages().NowStageEntity);
  EXPECT_EQ(Stages().GameOverCount, 0);
  EXPECT_EQ(Stages().RewardStageOrder, 0);
}
