/*
 * Builds the skin grid's two prefabs: a page of cells and a page dot. Both are function-local
 * statics, made at the first call and shared by later ones. Page wires a SkinList to its cells and
 * to an animator whose single state turns normalized time into the page's scale and alpha. The
 * animator does not advance by itself, so a page's look follows from the time that a caller plays
 * the state at.
 */
#include "content/skin/SkinPageTemplates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/popups/UiBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/skin/SkinCell.h"
#include "game/skin/SkinList.h"

namespace {

const engine::Color kThumbBackground{1.0f, 1.0f, 1.0f, 1.0f};
// Behind the model's picture: a pale sky for a skin the player owns, a cool grey for a locked one.
const engine::Color kOwnedTile{0.86f, 0.95f, 1.0f, 1.0f};
const engine::Color kLockedTile{0.80f, 0.83f, 0.88f, 1.0f};
const engine::Color kQuestionInk{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kFrameWidth = 8;

// 0.5 is the centre; the page shrinks and fades towards either side.
void PoseForDistance(engine::GameObject& page, float normalizedTime) {
  // Distance from the centre as 0 to 1, clamped beyond that. A time of 0.75 gives 0.5, so scale 1
  // - 0.15 * 0.5 = 0.925 and alpha 1 - 0.6 * 0.5 = 0.7; times 0 and 1 give 0.85 and 0.4.
  const float away = std::min(std::abs(normalizedTime - 0.5f) * 2.0f, 1.0f);
  const float scale = 1.0f - (1.0f - SkinPageTemplates::kSidePageScale) * away;
  if (auto* rect = page.GetComponent<engine::RectTransform>()) rect->SetLocalScale({scale, scale, 1.0f});
  if (auto* group = page.GetComponent<engine::CanvasGroup>()) {
    group->SetAlpha(1.0f - (1.0f - SkinPageTemplates::kSidePageAlpha) * away);
  }
}

// One controller serves all pages built here; it holds no per-page state, as the curve is applied
// to the object that owns the animator.
std::shared_ptr<const engine::AnimatorController> ScrollController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto made = std::make_shared<engine::AnimatorController>("SkinPage");
    made->AddState(0, engine::AnimatorController::State(SkinList::kScrollState, 1.0f)
                          .WithCurve(engine::PropertyCurve::Custom("PagePlace", 0.0f, 1.0f, PoseForDistance)));
    return made;
  }();
  return controller;
}

SkinCell* BuildCell(engine::GameObject& page, int slot) {
  engine::Image* frame = UiBuilder::AddPanel(page, "SkinCell" + std::to_string(slot), {0, 0},
                                             SkinPageTemplates::kCellSize, engine::Colors::White);
  frame->SetSprite(engine::Sprite::Named("UI/RoundFrame"));
  auto* cell = frame->gameObject()->AddComponent<SkinCell>();
  cell->_outLine = frame;
  cell->_skinBtn = frame->gameObject()->AddComponent<engine::Button>();

  // The frame shows as a rim of 8 on each side: 176 x 196 leaves 160 x 180, and the square picture
  // takes the shorter side, 160.
  const glm::vec2 inner = SkinPageTemplates::kCellSize - glm::vec2(2 * kFrameWidth);
  engine::Image* tile = UiBuilder::AddPanel(*frame->gameObject(), "ThumbTile", {0, 0}, inner, kOwnedTile);
  tile->SetSprite(engine::Sprite::Named("UI/RoundPanel"));
  // Taps must fall through to the frame, which carries the button.
  tile->SetRaycastTarget(false);
  cell->_thumbTile = tile;
  cell->_ownedTileColor = kOwnedTile;
  cell->_lockedTileColor = kLockedTile;
  // Square, as the model's picture is.
  const glm::vec2 picture(std::min(inner.x, inner.y));
  engine::Image* thumb = UiBuilder::AddPanel(*frame->gameObject(), "Thumb", {0, 0}, picture, kThumbBackground);
  thumb->SetRaycastTarget(false);
  cell->_skinImage = thumb;

  engine::Image* select =
      UiBuilder::AddPanel(*frame->gameObject(), "Select", {62, 72}, {44, 44}, engine::Colors::White);
  select->SetSprite(engine::Sprite::Named("Icon/Star"));
  select->SetRaycastTarget(false);
  cell->_selectImage = select->gameObject();

  engine::Text* question = UiBuilder::AddLabel(*frame->gameObject(), "Question", {0, 0}, inner, 96, kQuestionInk, "?");
  question->SetOutline(3, engine::Colors::Black);
  cell->_quetion = question->gameObject();
  return cell;
}

}  // namespace

std::shared_ptr<const engine::Prefab> SkinPageTemplates::Page() {
  static const auto page = std::make_shared<const engine::Prefab>("SkinPage", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::CanvasGroup>();
    auto* grid = root.AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(kCellSize);
    grid->SetSpacing(kCellSpacing);
    // Three columns need 3 * 176 + 2 * 16 = 560 units of width.
    grid->SetConstraintCount(3);
    grid->SetPadding({0, 0, 20, 0});
    auto* list = root.AddComponent<SkinList>();
    auto* animator = root.AddComponent<engine::Animator>(ScrollController());
    // Speed 0 stops AdvanceTime from adding time, so the page keeps the place it was last given.
    animator->speed = 0.0f;
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    list->animator = animator;
    // Slots count from 1 in the names, while the list holds the cells from index 0: SkinCell1 is
    // _skinCells[0].
    for (int slot = 1; slot <= SkinList::kCellCount; ++slot) list->_skinCells.emplace_back(BuildCell(root, slot));
  });
  return page;
}

std::shared_ptr<const engine::Prefab> SkinPageTemplates::Dot() {
  static const auto dot = std::make_shared<const engine::Prefab>("PageDot", [](engine::GameObject& root) {
    UiBuilder::Place(root, {0, 0}, kDotSize);
    auto* image = root.AddComponent<engine::Image>();
    image->SetSprite(engine::Sprite::Named("UI/Dot"));
    image->SetRaycastTarget(false);
  });
  return dot;
}
