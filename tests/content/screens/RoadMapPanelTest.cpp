/*
 * Runs the road map popup on a booted game: clear records go into the player's data, the map is
 * built from them, and the cells are then read back or tapped. The map holds cells only near the
 * visible part of the list, so a test scrolls to an order before it asks for its cell. Taps go
 * through the UI to the simulated video, and a replay comes back through a callback that the
 * fixture records. The last test leaves the map out and checks what starting a replay does to the
 * stage service and the scene.
 */
#include "content/screens/RoadMapPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/core/Service.h"
#include "game/popups/RoadMapPopup.h"
#include "game/services/PlayerClearStageService.h"
#include "game/services/StageService.h"
#include "game/services/WordService.h"
#include "game/util/ZorvUtil.h"
#include "tests/content/screens/ScreenTestScene.h"

namespace {

// Looks the expected colour up by the same keyword service the game has, so the checks follow the
// game's data instead of fixed colour values.
engine::Color Word(const char* keyword) { return ZorvUtil::GetColorFromCode(Service::Word()->GetWord(keyword)); }

// Gives null when the path does not exist or the object there has no image; callers that
// dereference the result rely on the path being there.
engine::Image* ImageOf(RoadMapCell& cell, const std::string& path) {
  engine::Transform* found = cell.transform()->Find(path);
  return found ? found->gameObject()->GetComponent<engine::Image>() : nullptr;
}

// The player at `stage`, with clear records for the listed orders (all played on stage 1).
struct Clear {
  int32_t order;
  int32_t itemCount;
  int32_t clearTime;
};

// The second constructor lets a derived fixture boot the same scene with another SDK
// configuration, which must be known before the scene member is constructed.
class RoadMapPanelTest : public ::testing::Test {
 protected:
  RoadMapPanelTest() : RoadMapPanelTest(ScreenTestScene::FastVideos()) {}
  explicit RoadMapPanelTest(Nalvex::DesktopSdkConfig config) : scene(std::move(config)) {}

  // Writes the stage and the clear records first, so they are in place when the map is created.
  // The map is then activated, scrolled to the player's position and given two frames to settle.
  // Tests that need the first orders have to scroll up themselves.
  RoadMapPopup& Open(int32_t stage, const std::vector<Clear>& clears) {
    BootedGame::Record().CurrentStageNum = stage;
    for (const Clear& clear : clears) {
      // The second argument is the stage the order was played on. It is 1 for every record, so one
      // set of rank limits holds for all orders.
      Service::PlayerClearStage()->CreatePlayerClearStage(clear.order, 1, clear.itemCount, clear.clearTime);
    }
    RoadMapPopup* map = RoadMapPanel::Build(scene.canvas());
    map->CreateRoadMap(stage, [this](int32_t order) { replays.push_back(order); });
    map->gameObject()->SetActive(true);
    map->SetScrollPos();
    scene.game->Step(2);
    return *map;
  }

  ScreenTestScene scene;
  std::vector<int32_t> replays;
};

// Stage 1 of the masters ranks items above 6, 12, 18 and times below 39, 30, 25 seconds.
TEST_F(RoadMapPanelTest, ClearedOrdersShowTheirBestTimeAndRankColoursAndLaterOrdersAreLocked) {
  // The values sit on both sides of the limits, which are strict. 18 items are not above 18, so
  // order 1 gets silver, and 19 gives order 2 gold. A time of 24 s is below 25 and is gold, 38 s
  // is below 39 only and is copper, and 40 s has no rank.
  RoadMapPopup& map = Open(5, {{1, 18, 75}, {2, 19, 24}, {3, 5, 40}, {4, 7, 38}});
  EXPECT_EQ(map.cellCount(), 30) << "max(stage 5 + 10, 30)";
  EXPECT_EQ(map.LastElement, 4);
  // Position 1 is the top of the list, where order 1 is. CellOf gives null for an order whose cell
  // is not built, so the list has to be there before the loop.
  map._scrollRect->SetVerticalNormalizedPosition(1.0f);

  struct Expect {
    int32_t order;
    const char* itemRank;
    const char* timeRank;
  };
  for (const Expect& expect : std::vector<Expect>{{1, "rank_silver", "rank_none"},
                                                  {2, "rank_gold", "rank_gold"},
                                                  {3, "rank_none", "rank_none"},
                                                  {4, "rank_copper", "rank_copper"}}) {
    SCOPED_TRACE(expect.order);
    RoadMapCell* cell = map.CellOf(expect.order);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isCleared());
    EXPECT_FALSE(cell->_rockIcon->gameObject()->activeSelf());
    EXPECT_TRUE(cell->_movieIcon->gameObject()->activeSelf());
    EXPECT_TRUE(cell->_scoreTransform->activeSelf());
    EXPECT_EQ(cell->_stageNum->text(), std::to_string(expect.order));
    EXPECT_EQ(cell->_stageName->text(), "Tokyo") << "stage 1 is in country 1";
    EXPECT_EQ(cell->_itemCount->color(), Word(expect.itemRank));
    EXPECT_EQ(cell->_clearTimeIcon->color(), Word(expect.timeRank));
    EXPECT_EQ(cell->_stageTypeIcon->spriteName(), "Sprites/Bg/Park");
    // rfind with start position 0 can only match at the beginning, so a result of 0 means the name
    // starts with this prefix, whatever follows it.
    EXPECT_EQ(cell->_thumbnail->spriteName().rfind("Sprites/StageThumbnail/Park", 0), 0u);
    EXPECT_TRUE(cell->_roadStageButton->IsInteractable());
  }
  // 75 seconds are 1 minute and 15 seconds, both padded to two digits.
  EXPECT_EQ(map.CellOf(1)->_bestTime->text(), "BEST TIME\n01:15");

  RoadMapCell* locked = map.CellOf(5);
  ASSERT_NE(locked, nullptr);
  EXPECT_FALSE(locked->isCleared());
  EXPECT_TRUE(locked->_rockIcon->gameObject()->activeSelf());
  EXPECT_FALSE(locked->_movieIcon->gameObject()->activeSelf());
  EXPECT_FALSE(locked->_scoreTransform->activeSelf());
  EXPECT_FALSE(locked->_stageTypeIcon->gameObject()->parent()->activeSelf());
  EXPECT_FALSE(locked->_roadStageButton->interactable());
  EXPECT_FALSE(locked->_stageName->text().empty()) << "a random country";
  EXPECT_EQ(locked->GetComponent<engine::Image>()->color(), Word("deactive_cell_frame"));
  EXPECT_EQ(ImageOf(*locked, "Inside")->color(), Word("deactive_cell_inside"));
  EXPECT_EQ(map.CellOf(1)->GetComponent<engine::Image>()->color(), Word("active_cell_frame"));
}

// Only the cells in view (and one beyond each edge) exist; a cell built again for another order
// takes that order's look, and an order scrolled out and back looks as it did.
TEST_F(RoadMapPanelTest, OnlyVisibleCellsAreBuiltAndARebuiltCellTakesItsNewOrdersLook) {
  std::vector<Clear> clears;
  for (int32_t order = 1; order <= 20; ++order) clears.push_back({order, 10, 30});
  RoadMapPopup& map = Open(300, clears);
  // Here the stage decides the length: 300 + 10 = 310 is more than the minimum of 30.
  EXPECT_EQ(map.cellCount(), 310);
  EXPECT_LT(map.BuiltCells().size(), 12u);
  ASSERT_NE(map.CellOf(299), nullptr) << "centred on the last order below the player's stage";
  // Copies the text, because this cell is scrolled away below and cannot be relied on afterwards.
  const std::string lockedName = map.CellOf(298)->_stageName->text();

  map._scrollRect->SetVerticalNormalizedPosition(1.0f);
  scene.game->Step();
  EXPECT_EQ(map.CellOf(299), nullptr);
  RoadMapCell* first = map.CellOf(1);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isCleared());
  // Order 1 may now be shown by a cell that was dimmed for a locked order, so colour, score and
  // button must all have been set again.
  EXPECT_EQ(first->GetComponent<engine::Image>()->color(), Word("active_cell_frame")) << "not left dimmed";
  EXPECT_TRUE(first->_scoreTransform->activeSelf());
  EXPECT_TRUE(first->_roadStageButton->interactable());
  EXPECT_EQ(first->gameObject()->name(), "RoadMapCell1");

  // No frame is stepped after this call, so the cells around the player's stage must already be
  // built when it returns.
  map.SetScrollPos();
  ASSERT_NE(map.CellOf(298), nullptr);
  // A locked order shows a random country, yet the choice has to stay the same when its cell is
  // built a second time.
  EXPECT_EQ(map.CellOf(298)->_stageName->text(), lockedName);
  EXPECT_LT(map.BuiltCells().size(), 12u);
}

TEST_F(RoadMapPanelTest, ACleardOrderIsReplayedOnceAfterItsVideoAndALockedOneTakesNoTap) {
  RoadMapPopup& map = Open(3, {{1, 10, 30}, {2, 10, 30}});
  map._scrollRect->SetVerticalNormalizedPosition(1.0f);
  scene.game->Step();
  EXPECT_FALSE(engine::Ui::Click("RoadMapCell3")) << "locked";
  EXPECT_EQ(scene.device->CallCount("openAd"), 0);

  // Both taps land before a frame passes, while the first video is still pending. Each click is
  // accepted by the button, but only one replay may follow.
  EXPECT_TRUE(engine::Ui::Click("RoadMapCell2"));
  EXPECT_TRUE(engine::Ui::Click("RoadMapCell2"));
  EXPECT_TRUE(replays.empty()) << "only once the video was watched";
  // Half a second outlasts the 0.1 s video that the fixture configures, so its result has arrived
  // by the checks.
  scene.game->StepSeconds(0.5);
  EXPECT_EQ(replays, std::vector<int32_t>{2}) << "one replay for a double tap";
}

// The same scene with videos that open but report failure.
class RoadMapFailedVideoTest : public RoadMapPanelTest {
 protected:
  RoadMapFailedVideoTest() : RoadMapPanelTest(ScreenTestScene::FastVideos(false)) {}
};

TEST_F(RoadMapFailedVideoTest, AVideoNotWatchedReplaysNothing) {
  RoadMapPopup& map = Open(3, {{1, 10, 30}});
  map._scrollRect->SetVerticalNormalizedPosition(1.0f);
  scene.game->Step();
  EXPECT_TRUE(engine::Ui::Click("RoadMapCell1"));
  scene.game->StepSeconds(0.5);
  // Shows that the tap did open a video, so the empty replay list is due to its failure and not to
  // a tap that was missed.
  EXPECT_EQ(scene.device->CallCount("openAd"), 1);
  EXPECT_TRUE(replays.empty());
  EXPECT_EQ(Service::Stage()->RewardStageOrder, 0);
}

// What the in-game screen's replay does: the next race plays that order as a replay.
TEST_F(RoadMapPanelTest, AReplayMakesTheNextRaceThatOrdersReplay) {
  // Gives the count and the stage entity values that differ from the expected ones, so the checks
  // below can only pass if the replay resets them.
  Service::Stage()->GameOverCount = 2;
  Service::Stage()->NowStageEntity = Service::Stage()->GetStageEntity(7);
  RoadMapPopup::StartRewardReplay(2);
  EXPECT_EQ(Service::Stage()->RewardStageOrder, 2);
  EXPECT_FALSE(Service::Stage()->NowStageEntity.has_value()) << "the stage is chosen afresh for order 2";
  EXPECT_EQ(Service::Stage()->GameOverCount, 0);
  scene.game->Step();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), GlobalSceneName::InGame);
  // The scene name alone would not show a reload, since the fixture's canvas was made in the race
  // scene too. The canvas disappearing does.
  EXPECT_EQ(engine::GameObject::Find("TestCanvas"), nullptr) << "the race scene was loaded again";
}

}  // namespace
