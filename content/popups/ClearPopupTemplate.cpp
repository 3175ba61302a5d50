// The two forms of the clear dialog.
#include <memory>

#include "content/popups/PopupTemplates.h"
#include "content/popups/ResultPopupLook.h"
#include "content/popups/ResultPopupTemplates.h"
#include "content/popups/UiBuilder.h"
#include "content/screens/StageProgressBar.h"
#include "engine/core/Prefab.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/popups/ClearPopup.h"

namespace {

// The rows below the gauge slide in from the panel's right edge and are clipped to its inside.
constexpr glm::vec2 kRowsClip{560, 980};
constexpr float kRowStartX = 560;
// The power row's bolt, dark on the rank badge (a gold bolt would vanish on a gold rank).
const engine::Color kPowerSymbolTint{0.28f, 0.24f, 0.40f, 1.0f};

engine::GameObject& AddRowsClip(engine::GameObject& window) {
  engine::GameObject* rows = window.AddChild("Rows");
  UiBuilder::Place(*rows, {0, 0}, kRowsClip);
  rows->AddComponent<engine::RectMask2D>();
  return *rows;
}

// One coloured segment of the needle gauge: a half disc shown up to its fill, with its highlight.
std::shared_ptr<const engine::Prefab> RateCell() {
  static const auto cell = std::make_shared<engine::Prefab>("RateCell", [](engine::GameObject& root) {
    UiBuilder::Place(root, {0, 0}, ResultPopupTemplates::kGaugeSize);
    auto* image = root.AddComponent<engine::Image>();
    image->SetSprite(engine::Sprite::Named("Icon/Semicircle"));
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::UiFillMethod::Radial180);
    image->SetRaycastTarget(false);
    engine::Image* on = UiBuilder::AddPanel(root, "On", {0, 0}, {0, 0}, {1.0f, 1.0f, 0.85f, 0.55f});
    UiBuilder::Stretch(*on->gameObject());
    on->SetSprite(engine::Sprite::Named("Icon/Semicircle"));
    on->SetType(engine::Image::Type::Filled);
    on->SetFillMethod(engine::UiFillMethod::Radial180);
    on->SetRaycastTarget(false);
  });
  return cell;
}

std::shared_ptr<const engine::Prefab> MagnificationLabel() {
  static const auto label = std::make_shared<engine::Prefab>("Magnification", [](engine::GameObject& root) {
    UiBuilder::Place(root, {0, 0}, {96, 48});
    auto* text = root.AddComponent<engine::Text>();
    text->SetFontSize(34);
    text->SetColor(engine::Colors::White);
    text->SetRaycastTarget(false);
  });
  return label;
}

// A little below the middle, so the coin and key boxes at the screen's top corners stay clear of
// the panel's top edge (the canvas is 1136 high at its reference width).
constexpr float kWindowDrop = -20.0f;

// The coins at the top, the needle gauge and the reward button under it, the close button at the
// bottom; the rows between them are the form's own.
// The line that names the win sits at `outcomeY`, clear of the form's own rows.
void LayOutCommon(engine::GameObject& window, ClearPopup& popup, bool withVideo, float outcomeY) {
  UiBuilder::Place(window, {0, kWindowDrop}, {600, 980});
  ResultPopupLook::HideTitleAndText(popup);
  popup.OutcomeText = ResultPopupLook::AddOutcomeLine(window, outcomeY, ResultPopupLook::kReward);
  ResultPopupLook::AddCoinMark(window, {-110, 330}, 84);
  popup._coinText = UiBuilder::AddLabel(window, "CoinText", {50, 330}, {260, 96}, 64, ResultPopupLook::kCoinInk);

  engine::GameObject* roulette = window.AddChild("BonusRoulette");
  popup._bonusRouletteParent = UiBuilder::Place(*roulette, {0, 110}, ResultPopupTemplates::kGaugeSize);
  engine::GameObject* cells = roulette->AddChild("CellParent");
  popup._cellParent = UiBuilder::Stretch(*cells);
  for (const float rate : ResultPopupTemplates::kSegmentRates) popup._magnifyRateList.push_back({rate, 1, {}, {}});
  popup._rateCell = RateCell();
  popup._textMagnification = MagnificationLabel();
  const float bottom = -ResultPopupTemplates::kGaugeSize.y / 2;
  engine::Image* hub = UiBuilder::AddPanel(*roulette, "Hub", {0, bottom + 45}, {180, 90}, ResultPopupLook::kWindow);
  hub->SetSprite(engine::Sprite::Named("Icon/Semicircle"));
  engine::Image* needle = UiBuilder::AddPanel(*roulette, "Arrow", {0, bottom}, {44, 236}, engine::Colors::White);
  needle->SetSprite(engine::Sprite::Named("Icon/Needle"));
  needle->SetRaycastTarget(false);
  popup._arrow = needle->GetComponent<engine::RectTransform>();
  popup._arrow->SetPivot({0.5f, 0.04f});

  // Part of the gauge: without a video there is nothing to multiply with.
  popup._rewardBtn =
      UiBuilder::AddButton(*roulette, "RewardBtn", {0, bottom - 55}, {380, 104}, ResultPopupLook::kReward, "");
  popup._rewardBtnText = UiBuilder::CaptionOf(*popup._rewardBtn);
  popup._rewardBtnText->SetFontSize(44);
  if (withVideo) ResultPopupLook::AddVideoMark(*popup._rewardBtn->gameObject(), {-140, 0});
  ResultPopupLook::AddCoinMark(*popup._rewardBtn->gameObject(), {-60, 0}, 52);
  UiBuilder::Place(*popup._rewardBtnText->gameObject(), {50, 0}, {160, 104})->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});

  ResultPopupLook::MakeWideClose(popup, {0, -400}, {380, 92});
  ResultPopupLook::AddCoinBeforeCaption(*popup._closeBtn->gameObject(), 48);
}

void LayOutStandard(engine::GameObject& window, ClearPopup& popup) {
  LayOutCommon(window, popup, true, 420);
  engine::GameObject* gauge = AddRowsClip(window).AddChild("SkinGauge");
  popup._skinGaugeparent = UiBuilder::Place(*gauge, {kRowStartX, -235}, {520, 110});
  engine::Image* gift = UiBuilder::AddPanel(*gauge, "GiftIcon", {-222, 0}, {76, 76}, engine::Colors::White);
  gift->SetSprite(engine::Sprite::Named("Icon/Gift"));
  engine::Image* back = UiBuilder::AddPanel(*gauge, "SkinGaugeBack", {40, 0}, {420, 56}, ResultPopupLook::kGaugeBack);
  engine::Image* bar =
      UiBuilder::AddPanel(*back->gameObject(), "SkinGaugeImage", {0, 0}, {0, 0}, ResultPopupLook::kGaugeFill);
  UiBuilder::Stretch(*bar->gameObject());
  bar->SetType(engine::Image::Type::Filled);
  bar->SetFillMethod(engine::UiFillMethod::Horizontal);
  bar->SetFillAmount(0);
  engine::Text* percent =
      UiBuilder::AddLabel(*back->gameObject(), "Text", {0, 0}, {420, 56}, 34, engine::Colors::White);
  UiBuilder::Stretch(*percent->gameObject());
}

// A result row: a badge coloured by its rank with the row's symbol on it, and its text.
// The symbol's tint keeps it clear of every rank's colour.
struct RowSymbol {
  const char* sprite;
  engine::Color tint;
};

engine::Text* AddResultRow(engine::GameObject& rows, const char* name, RowSymbol symbol, float y,
                           engine::Ref<engine::Image>& badge) {
  engine::GameObject* row = rows.AddChild(name);
  UiBuilder::Place(*row, {kRowStartX, y}, {520, 76});
  badge = UiBuilder::AddPanel(*row, "Icon", {-210, 0}, {68, 68}, engine::Colors::White);
  badge->SetSprite(engine::Sprite::Named("Icon/Circle"));
  badge->SetRaycastTarget(false);
  engine::Image* mark = UiBuilder::AddPanel(*badge->gameObject(), "Symbol", {0, 0}, {48, 48}, symbol.tint);
  mark->SetSprite(engine::Sprite::Named(symbol.sprite));
  mark->SetRaycastTarget(false);
  return UiBuilder::AddLabel(*row, "Text", {40, 0}, {420, 70}, 44, ResultPopupLook::kInk);
}

void LayOutTestA(engine::GameObject& window, ClearPopup& popup) {
  // Above the rows: the stage progress takes the top.
  LayOutCommon(window, popup, false, -147);
  engine::GameObject& rows = AddRowsClip(window);
  popup._clearTime =
      AddResultRow(rows, "ClearTimeRow", {"Icon/Stopwatch", engine::Colors::White}, -205, popup._clearTimeIcon);
  popup._itemCount = AddResultRow(rows, "PowerRow", {"Icon/Power", kPowerSymbolTint}, -290, popup._itemCountIcon);
  popup._stageProgress = StageProgressBar::Build(window, 30);
}

}  // namespace

void ResultPopupTemplates::RegisterClearPopups() {
  PopupTemplates::Add<ClearPopup>("ClearPopup", LayOutStandard);
  PopupTemplates::Add<ClearPopup>("ClearPopupTestA", LayOutTestA);
}
