/*
 * Builds the stage progress bar in code: a plate with an area picture at either end and an empty
 * row for cells between them. Register puts the cell prefab under kCellPath and Build loads it
 * from there, so Register has to come first. Build creates no cells; it hands the StageProgress
 * component the two icons, the row's transform and the cell prefab, and returns it.
 */
#include "content/screens/StageProgressBar.h"

#include <memory>

#include "content/popups/UiBuilder.h"
#include "content/screens/BackgroundSprites.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/popups/StageProgress.h"

namespace {

const engine::Color kPlate{0.10f, 0.12f, 0.22f, 0.72f};
// A stage still to come: a slate tile that the cleared star lights up.
const engine::Color kCellFrame{0.42f, 0.47f, 0.62f, 0.95f};
const engine::Color kCleared{1.0f, 0.79f, 0.2f, 1.0f};
const engine::Color kPicture{1.0f, 1.0f, 1.0f, 1.0f};

constexpr glm::vec2 kBarSize{520, 84};
constexpr glm::vec2 kIconSize{72, 72};
constexpr glm::vec2 kCellSize{34, 34};
constexpr int kCellsPerRow = 8;

void BuildCell(engine::GameObject& root) {
  UiBuilder::Place(root, {0, 0}, kCellSize);
  auto* frame = root.AddComponent<engine::Image>();
  frame->SetColor(kCellFrame);
  frame->SetSprite(engine::Sprite::Named("UI/ProgressCellFrame"));
  frame->SetRaycastTarget(false);
  // The star has to stay the frame's first child, since that child is the mark of a cleared stage.
  // It is built disabled, so a new cell reads as still to come.
  engine::Image* mark = UiBuilder::AddPanel(root, "Cleared", {0, 0}, {26, 26}, kCleared);
  mark->SetSprite(engine::Sprite::Named("Icon/Star"));
  mark->SetRaycastTarget(false);
  mark->SetEnabled(false);
}

engine::Image* AddIcon(engine::GameObject& bar, const char* name, float x) {
  engine::Image* icon = UiBuilder::AddPanel(bar, name, {x, 0}, kIconSize, kPicture);
  icon->SetRaycastTarget(false);
  return icon;
}

}  // namespace

void StageProgressBar::Register() {
  engine::Resources::Register<engine::Prefab>(kCellPath,
                                              std::make_shared<engine::Prefab>("StageProgressCell", BuildCell));
}

StageProgress* StageProgressBar::Build(engine::GameObject& parent, float offsetFromTop) {
  BackgroundSprites::RegisterForMasters();
  engine::Image* plate = UiBuilder::AddPanel(parent, "StageProgressBar", {0, 0}, kBarSize, kPlate);
  plate->SetRaycastTarget(false);
  auto* rect = plate->rectTransform();
  rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  rect->SetAnchoredPosition({0, -offsetFromTop});
  engine::GameObject& bar = *plate->gameObject();
  auto* progress = bar.AddComponent<StageProgress>();
  // Half the bar less half the icon less a margin of 6: -260 + 36 + 6 = -218, and +218 for the
  // picture on the right.
  progress->_frontStageIcon = AddIcon(bar, "FrontStageIcon", -kBarSize.x / 2 + kIconSize.x / 2 + 6);
  progress->_backStageIcon = AddIcon(bar, "BackStageIcon", kBarSize.x / 2 - kIconSize.x / 2 - 6);
  engine::GameObject* cells = bar.AddChild("Cells");
  // 520 - 2 * 72 - 30 leaves 346 units, enough for a full row of 8 cells: 8 * 34 + 7 * 6 = 314.
  UiBuilder::Place(*cells, {0, 0}, {kBarSize.x - 2 * kIconSize.x - 30, kCellSize.y});
  auto* row = cells->AddComponent<engine::GridLayoutGroup>();
  row->SetCellSize(kCellSize);
  row->SetSpacing({6, 6});
  row->SetConstraintCount(kCellsPerRow);
  progress->_transform = cells->transform();
  progress->_cell = engine::Resources::Load<engine::Prefab>(kCellPath);
  return progress;
}
