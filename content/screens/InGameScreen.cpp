/*
 * Builds the race screen's canvas, the home panel that fills it and the stage plate with its
 * label. The label is created empty, and the returned pointers let the scene set its text later.
 */
#include "content/screens/InGameScreen.h"

#include "content/popups/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/FontGlyphs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/sdk/ShowOrHideNalvex.h"

namespace {

const engine::Color kPlate{0.10f, 0.12f, 0.22f, 0.72f};
const engine::Color kLabelOutline{0.05f, 0.06f, 0.12f, 1.0f};

// Under the coin and key overlays (72 high, 16 from the top), centred.
constexpr glm::vec2 kStagePlatePosition{0, -112};
// With the top edge at 112 the plate leaves 24 units below the overlays, which end at 16 + 72 =
// 88, and itself reaches down to 204.
constexpr glm::vec2 kStagePlateSize{300, 92};
constexpr float kStageFontSize = 54;

// Every character the stage label can show, so its first frame already has them.
constexpr const char* kStageLabelCharacters = "关卡 奖励 0123456789";

// Anchors and pivot all sit at the top centre, so the offset runs from the parent's top edge to
// the rect's own and a negative y moves it down. The size is left alone.
void PinToTopCentre(engine::RectTransform& rect, glm::vec2 offset) {
  rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect.SetPivot({0.5f, 1.0f});
  rect.SetAnchoredPosition(offset);
}

engine::Text* BuildStageLabel(engine::GameObject& homePanel) {
  engine::Image* plate = UiBuilder::AddPanel(homePanel, InGameScreen::kStagePlateName, {0, 0}, kStagePlateSize, kPlate);
  plate->SetSprite(engine::Sprite::Named("UI/StagePanel"));
  plate->SetRaycastTarget(false);
  // Must follow AddPanel, which has already written a position of its own.
  PinToTopCentre(*plate->GetComponent<engine::RectTransform>(), kStagePlatePosition);
  engine::Text* label = UiBuilder::AddLabel(*plate->gameObject(), InGameScreen::kStageLabelName, {0, 0},
                                            kStagePlateSize, kStageFontSize, engine::Colors::White);
  UiBuilder::Stretch(*label->gameObject());
  label->SetWrap(false);
  label->SetBestFit(true);
  label->SetOutline(3, kLabelOutline);
  // Requested while the label is still empty, ahead of the scene's first SetText.
  engine::FontGlyphs::AddGlyphText(kStageLabelCharacters);
  return label;
}

}  // namespace

InGameScreen::Built InGameScreen::Build() {
  Built screen;
  screen.canvas = engine::GameObject::Create(kCanvasName);
  screen.canvas->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
  screen.canvas->AddComponent<engine::CanvasScaler>();
  screen.canvas->AddComponent<engine::RectTransform>();

  screen.homePanel = screen.canvas->AddChild(kHomePanelName);
  UiBuilder::Stretch(*screen.homePanel);
  screen.homePanel->AddComponent<ShowOrHideNalvex>();
  screen.stageLabel = BuildStageLabel(*screen.homePanel);
  return screen;
}
