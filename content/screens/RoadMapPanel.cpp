/*
 * Builds the road-map popup and the template for the cells of its scroll list. Register stores a
 * prefab, with BuildCell as its builder, under kCellPath; Build loads it from the same path, so
 * Register must have run by then. Build makes the hidden root, the dim and the window, then fills
 * the popup's fields with the controls, the template and the cell step. It makes no cells itself.
 */
#include "content/screens/RoadMapPanel.h"

#include <memory>

#include "content/popups/UiBuilder.h"
#include "content/screens/BackgroundSprites.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Resources.h"
#include "engine/render/FontGlyphs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/Service.h"
#include "game/popups/RoadMapPopup.h"
#include "game/services/WordService.h"
#include "game/util/ZorvUtil.h"

namespace {

const engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
const engine::Color kWindow{0.16f, 0.2f, 0.34f, 0.97f};
const engine::Color kClose{0.85f, 0.3f, 0.25f, 1.0f};
const engine::Color kInk{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kDarkInk{0.12f, 0.14f, 0.2f, 1.0f};
// White, so a sprite shows in its own colours.
const engine::Color kPicture{1.0f, 1.0f, 1.0f, 1.0f};
// Used only when the word table has no such colour.
const engine::Color kFrameFallback{1.0f, 0.7f, 0.0f, 1.0f};
const engine::Color kInsideFallback{0.31f, 0.76f, 0.97f, 1.0f};

constexpr glm::vec2 kWindowSize{600, 1000};
constexpr glm::vec2 kScrollSize{560, 860};

// Reads a colour code from the word table. The fallback covers both a word service that is not
// there and an empty word; any other text goes to the colour parser as it stands.
engine::Color WordColor(const char* keyword, const engine::Color& fallback) {
  const WordService* words = Service::Word().get();
  if (!words) return fallback;
  const std::string code = words->GetWord(keyword);
  return code.empty() ? fallback : ZorvUtil::GetColorFromCode(code);
}

// A null sprite leaves the picture blank, for images that depend on the stage. Raycasts are off so
// that a press on a picture reaches the button beneath it.
engine::Image* AddPicture(engine::GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size,
                          const char* sprite) {
  engine::Image* image = UiBuilder::AddPanel(parent, name, position, size, kPicture);
  if (sprite) image->SetSprite(engine::Sprite::Named(sprite));
  image->SetRaycastTarget(false);
  return image;
}

// The word colours are read while the builder runs, so if the word service is not there at that
// moment the cell is built in the fallback colours.
void BuildCell(engine::GameObject& root) {
  const engine::Color frame = WordColor("active_cell_frame", kFrameFallback);
  const engine::Color inside = WordColor("active_cell_inside", kInsideFallback);
  UiBuilder::Place(root, {0, 0}, {RoadMapPanel::kCellWidth, RoadMapPanel::kCellHeight});
  // This image is the frame and also the button's press area, so it keeps its raycast target while
  // the panels and pictures on top give theirs up.
  root.AddComponent<engine::Image>()->SetColor(frame);
  auto* cell = root.AddComponent<RoadMapCell>();
  auto* button = root.AddComponent<engine::Button>();
  // A locked cell is dimmed by its colours alone (the word table's inactive colours).
  engine::Selectable::ColorBlock tints = button->colors();
  // White multiplies to no change, so the button adds no tint of its own when disabled.
  tints.disabledColor = engine::Colors::White;
  button->SetColors(tints);
  cell->_roadStageButton = button;

  // 520 by 160 inside a 540 by 180 cell leaves a border of 10 in the frame colour.
  engine::GameObject& body = *UiBuilder::AddPanel(root, "Inside", {0, 0}, {520, 160}, inside)->gameObject();
  body.GetComponent<engine::Image>()->SetRaycastTarget(false);
  cell->_stageNum = UiBuilder::AddLabel(body, "StageNum", {-205, 20}, {100, 80}, 56, kInk);
  cell->_stageNum->SetOutline(3, kDarkInk);
  cell->_stageName = UiBuilder::AddLabel(body, "StageName", {-205, -45}, {110, 40}, 24, kDarkInk);

  engine::GameObject& typeFrame =
      *UiBuilder::AddPanel(body, "StageTypeFrame", {-95, 0}, {104, 104}, frame)->gameObject();
  typeFrame.GetComponent<engine::Image>()->SetRaycastTarget(false);
  cell->_stageTypeIcon = AddPicture(typeFrame, "StageTypeIcon", {0, 0}, {92, 92}, nullptr);
  cell->_thumbnail = AddPicture(body, "Thumbnail", {40, 0}, {140, 120}, nullptr);

  // The best time and its two icons share one parent, so the cell can treat the whole score as one
  // block.
  engine::GameObject* score = body.AddChild("Score");
  UiBuilder::Place(*score, {185, 0}, {150, 150});
  cell->_scoreTransform = score;
  cell->_bestTime = UiBuilder::AddLabel(*score, "BestTime", {0, 30}, {150, 70}, 22, kInk);
  cell->_bestTime->SetOutline(2, kDarkInk);
  cell->_itemCount = AddPicture(*score, "ItemCountIcon", {-35, -40}, {56, 56}, "Icon/Star");
  cell->_clearTimeIcon = AddPicture(*score, "ClearTimeIcon", {35, -40}, {56, 56}, "Icon/Circle");

  // These two hang from the root and come after the inside panel, so they are drawn over
  // everything in it.
  cell->_movieIcon = AddPicture(root, "MovieIcon", {235, 62}, {56, 56}, "Icon/Movie");
  cell->_rockIcon = AddPicture(root, "RockIcon", {150, 0}, {96, 96}, "Icon/Lock");
}

void AddScrollList(engine::GameObject& window, RoadMapPopup& popup) {
  engine::GameObject* list = window.AddChild("RoadMapScroll");
  UiBuilder::Place(*list, {0, -50}, kScrollSize);
  // The viewport and content carry the names ScrollRect defines and are in place before that
  // component is added below; keep both the names and the order.
  engine::GameObject* viewport = list->AddChild(engine::ScrollRect::ViewportName);
  UiBuilder::Stretch(*viewport);
  viewport->AddComponent<engine::RectMask2D>();
  // Takes the drags between the cells too.
  viewport->AddComponent<engine::Image>()->SetColor(engine::Colors::Clear);
  engine::GameObject* content = viewport->AddChild(engine::ScrollRect::ContentName);
  // Zero is only a starting size: the list's length depends on the cells, which do not exist yet.
  auto* contentRect = UiBuilder::Place(*content, {0, 0}, {0, 0});
  auto* scroll = list->AddComponent<engine::ScrollRect>();
  popup._scrollRect = scroll;
  popup.StageCellContent = contentRect;
  // A child of the content, so the marker scrolls along with the cells.
  engine::Image* marker = AddPicture(*content, "ContinueImage", {0, 0}, {120, 120}, "Icon/ArrowDown");
  popup.ContinueImage = marker->rectTransform();
}

}  // namespace

void RoadMapPanel::Register() {
  engine::Resources::Register<engine::Prefab>(kCellPath, std::make_shared<engine::Prefab>("RoadMapCell", BuildCell));
}

RoadMapPopup* RoadMapPanel::Build(engine::GameObject& parent) {
  BackgroundSprites::RegisterForMasters();
  engine::GameObject* root = parent.AddChild(RoadMapPopup::kReportName);
  // Inactive before the popup component is added, so the popup is never active with its fields
  // half filled.
  root->SetActive(false);
  UiBuilder::Stretch(*root);
  // Made before the window, so it lies beneath it, and its raycast target stays on, so presses
  // beside the window do not reach the screen below.
  engine::Image* dim = UiBuilder::AddPanel(*root, "BgPanel", {0, 0}, {0, 0}, kDim);
  UiBuilder::Stretch(*dim->gameObject());
  engine::GameObject& window = *UiBuilder::AddPanel(*root, "Window", {0, 0}, kWindowSize, kWindow)->gameObject();
  auto* popup = root->AddComponent<RoadMapPopup>();
  popup->CloseButton = UiBuilder::AddButton(window, "RoadMapCloseButton", {255, 455}, {70, 70}, kClose, "×");
  AddScrollList(window, *popup);
  popup->_cellTemplate = engine::Resources::Load<engine::Prefab>(kCellPath);
  // The step from one cell to the next, gap included: 180 + 16 = 196. Four cells take 784 and fit
  // the 860 high list; a fifth brings it to 980 and needs scrolling.
  popup->CellHeight = kCellHeight + kCellGap;
  // Best times are written at run time, so their characters are registered ahead, along with the
  // close button's sign.
  engine::FontGlyphs::AddGlyphText("BEST TIME 0123456789:×");
  return popup;
}
