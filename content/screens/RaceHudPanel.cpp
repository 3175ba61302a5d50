/*
 * Builds the race's heads-up layer under a canvas and hands back the RaceHud component that holds
 * pointers to its parts. Build makes the layer and the view first, because each helper hangs its
 * objects under the one and records them in the other. Siblings made later are drawn over earlier
 * ones, so the order of the calls is also the stacking order. The dots, tags, counts, marker and
 * message start inactive, waiting for the view to place and show them.
 */
#include "content/screens/RaceHudPanel.h"

#include <string>

#include "content/popups/UiBuilder.h"
#include "content/race/RaceMaterials.h"
#include "engine/core/GameObject.h"
#include "engine/render/FontGlyphs.h"
#include "engine/render/Sprite.h"
#include "game/ingame/RaceHud.h"
#include "game/ingame/RaceWords.h"

namespace {

const engine::Color kInk{0.05f, 0.06f, 0.12f, 1.0f};
const engine::Color kStripBar{1.0f, 1.0f, 1.0f, 0.55f};
const engine::Color kStripFrame{0.05f, 0.06f, 0.12f, 0.55f};
const engine::Color kGoalFlag{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kMessage{1.0f, 0.33f, 0.30f, 1.0f};

// Under the key and coin overlays, clear of the settings button.
constexpr float kStripFromTop = 118;
constexpr glm::vec2 kStripSize{400, 12};
constexpr float kDotSize = 24;
constexpr float kUserDotSize = 34;
constexpr glm::vec2 kLabelSize{120, 56};
constexpr float kLabelFont = 40;
constexpr glm::vec2 kMarkerSize{64, 44};
constexpr glm::vec2 kMessagePosition{0, 170};
constexpr int kPriceTagCount = 8;
constexpr float kPriceFont = 32;

engine::GameObject& BuildStrip(engine::GameObject& hud, RaceHud& view) {
  // The frame is 6 larger than the bar both ways, 406 by 18 against 400 by 12, and shares its
  // centre, so a border of 3 shows all round.
  engine::Image* frame =
      UiBuilder::AddPanel(hud, RaceHudPanel::kStripName, {0, 0}, kStripSize + glm::vec2(6, 6), kStripFrame);
  frame->SetRaycastTarget(false);
  auto* rect = frame->gameObject()->GetComponent<engine::RectTransform>();
  // Anchored to the middle of the layer's top edge, so the strip keeps its distance from the top
  // at any screen height.
  rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect->SetAnchoredPosition({0, -kStripFromTop});
  engine::Image* bar = UiBuilder::AddPanel(*frame->gameObject(), "Bar", {0, 0}, kStripSize, kStripBar);
  bar->SetRaycastTarget(false);
  // Centred at 400 / 2 + 34 = 234 and 64 wide, the label's box begins at 202, just past the bar's
  // end at 200.
  engine::Text* flag = UiBuilder::AddLabel(*frame->gameObject(), "GoalFlag", {kStripSize.x / 2 + 34, 0}, {64, 32}, 22,
                                           kGoalFlag, RaceWords::GoalFlag());
  flag->SetOutline(2, kInk);
  // The view gets the frame's rect, which is the dots' parent, and not the bar's: it is 6 wider
  // than the track the dots run along.
  view.strip = rect;
  return *frame->gameObject();
}

void BuildStripDots(engine::GameObject& strip, RaceHud& view) {
  // The rivals' first, so the user's dot lies over theirs where they meet.
  for (int id = RaceMaterials::kLaneCount; id >= 1; --id) {
    // Runner 1 is the user here, as in the marker's colour below.
    const bool user = id == 1;
    const float size = user ? kUserDotSize : kDotSize;
    engine::Image* dot = UiBuilder::AddPanel(strip, RaceHudPanel::kStripDotPrefix + std::to_string(id), {0, 0},
                                             {size, size}, RaceMaterials::kLanePalette[static_cast<size_t>(id - 1)]);
    dot->SetSprite(engine::Sprite::Named("UI/SliderHandleCircle"));
    dot->SetRaycastTarget(false);
    dot->gameObject()->SetActive(false);
    // Ids count down but each dot goes in at the front, so with four lanes 4, 3, 2, 1 ends as 1,
    // 2, 3, 4 and runner id is at index id - 1, as in countLabels.
    view.stripDots.insert(view.stripDots.begin(), dot);
  }
}

// One tag per field a stage can have ahead of the user.
void BuildPriceTags(engine::GameObject& hud, RaceHud& view) {
  for (int i = 1; i <= kPriceTagCount; ++i) {
    engine::Text* tag = UiBuilder::AddLabel(hud, RaceHudPanel::kPriceTagPrefix + std::to_string(i), {0, 0}, {180, 48},
                                            kPriceFont, engine::Colors::White);
    tag->SetOutline(3, kInk);
    tag->gameObject()->SetActive(false);
    view.priceTags.push_back(tag);
  }
}

void BuildCountLabels(engine::GameObject& hud, RaceHud& view) {
  for (int id = 1; id <= RaceMaterials::kLaneCount; ++id) {
    engine::Text* label =
        UiBuilder::AddLabel(hud, RaceHudPanel::kCountLabelPrefix + std::to_string(id), {0, 0}, kLabelSize, kLabelFont,
                            RaceMaterials::kLanePalette[static_cast<size_t>(id - 1)]);
    label->SetOutline(3, kInk);
    label->gameObject()->SetActive(false);
    view.countLabels.push_back(label);
  }
}

}  // namespace

RaceHud* RaceHudPanel::Build(engine::GameObject& canvas) {
  // The counts are built without text, so the digits they will show are registered here.
  engine::FontGlyphs::AddGlyphText("0123456789");
  engine::GameObject* hud = canvas.AddChild(kName);
  auto* layer = UiBuilder::Stretch(*hud);
  auto* view = hud->AddComponent<RaceHud>();
  view->layer = layer;
  // The tags first, so the runners' counts lie over them.
  BuildPriceTags(*hud, *view);
  // BuildStrip has to run first: the frame it returns is the dots' parent.
  BuildStripDots(BuildStrip(*hud, *view), *view);
  BuildCountLabels(*hud, *view);

  // Palette entry 0 is runner 1's lane colour, so the marker matches the user's dot and count.
  engine::Image* marker = UiBuilder::AddPanel(*hud, kMarkerName, {0, 0}, kMarkerSize, RaceMaterials::kLanePalette[0]);
  marker->SetSprite(engine::Sprite::Named("UI/Panel"));
  marker->SetRaycastTarget(false);
  engine::Text* you = UiBuilder::AddLabel(*marker->gameObject(), "Text", {0, 0}, kMarkerSize, 30, engine::Colors::White,
                                          RaceWords::UserMarker());
  you->SetOutline(2, kInk);
  marker->gameObject()->SetActive(false);
  view->userMarker = marker->gameObject()->GetComponent<engine::RectTransform>();

  engine::Text* message = UiBuilder::AddLabel(*hud, kMessageName, kMessagePosition, {480, 70}, 46, kMessage);
  message->SetOutline(3, kInk);
  message->gameObject()->SetActive(false);
  view->message = message;
  hud->SetActive(true);
  return view;
}
