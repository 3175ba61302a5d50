/*
 * Builds the stage progress bar for chosen stages and reads its cells back as a string of letters,
 * along with the pictures in front and behind. One test covers an area with a fixed background,
 * the other the repeating random areas.
 */
#include "content/screens/StageProgressBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/core/Service.h"
#include "game/popups/StageProgress.h"
#include "game/services/StageService.h"
#include "tests/content/screens/ScreenTestScene.h"

namespace {

// "C" for a cleared cell, "L" for a locked one, in order.
std::string CellsOf(const StageProgress& bar) {
  std::string cells;
  for (size_t i = 0; i < bar._transform->childCount(); ++i) {
    // The first child of each cell carries the mark. Its image being enabled means cleared; the
    // object's active state is not looked at.
    const engine::Transform* mark = bar._transform->GetChild(i)->GetChild(0);
    cells += mark->gameObject()->GetComponent<engine::Image>()->enabled() ? "C" : "L";
  }
  return cells;
}

class StageProgressBarTest : public ::testing::Test {
 protected:
  StageProgress& Bar(int32_t currentStage, int32_t stageId) {
    StageProgress* bar = StageProgressBar::Build(scene.canvas(), 200);
    // The entity is dereferenced unchecked, so stageId must exist in the masters.
    bar->Init(currentStage, *Service::Stage()->GetStageEntity(stageId));
    return *bar;
  }
  ScreenTestScene scene;
};

// The masters play stages 5 to 9 on the second background ("Beach") and 10 to 14 on the third.
TEST_F(StageProgressBarTest, AnAreaIsClearedUpToTheCurrentStageWithTheNextAreasPictureBehind) {
  const StageProgress& bar = Bar(6, 6);
  // Stage 6 is the second of the area 5 to 9, and the current stage counts as cleared: 6 - 5 + 1 =
  // 2 cells.
  EXPECT_EQ(CellsOf(bar), "CCLLL");
  EXPECT_EQ(bar._frontStageIcon->spriteName(), "Sprites/Bg/Beach");
  EXPECT_EQ(bar._backStageIcon->spriteName(), "Sprites/Bg/Snow");
}

TEST_F(StageProgressBarTest, RandomAreasFillOneCellPerStageAndStartAgain) {
  BootedGame::SetParam("random_bg_start_order", 20);
  BootedGame::SetParam("random_stage_cell_interval", 5);
  struct Case {
    int32_t stage;
    const char* cells;
  };
  // With a start of 20 and 5 cells, the cleared count is (stage - 20) % 5 + 1: stage 24 gives 5,
  // stage 25 starts again at 1 and stage 27 gives 3.
  for (const Case& c : std::vector<Case>{{20, "CLLLL"}, {24, "CCCCC"}, {25, "CLLLL"}, {27, "CCCLL"}}) {
    SCOPED_TRACE(c.stage);
    const StageProgress& bar = Bar(c.stage, 20);
    EXPECT_EQ(CellsOf(bar), c.cells);
    EXPECT_EQ(bar._frontStageIcon->spriteName(), "Sprites/Bg/Random");
    EXPECT_EQ(bar._backStageIcon->spriteName(), "Sprites/Bg/Random");
  }
}

}  // namespace
