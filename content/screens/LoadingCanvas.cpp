#include "content/screens/LoadingCanvas.h"

#include "content/popups/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/text/Tr.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/boot/WideScreenResize.h"

namespace {

const engine::Color kSky{0.45f, 0.75f, 0.95f, 1.0f};
const engine::Color kTitleOutline{0.13f, 0.22f, 0.45f, 1.0f};
const engine::Color kBarTrack{0.10f, 0.16f, 0.30f, 0.55f};
const engine::Color kGlow{1.0f, 0.82f, 0.25f, 1.0f};

constexpr float kReferenceHeight = 1136;
constexpr glm::vec2 kBarSize{420, 28};
constexpr glm::vec2 kGlowSize{120, 20};

void AddBackground(engine::GameObject& canvas) {
  // Square, as tall as the reference screen: the picture keeps its shape and its sides are cut.
  engine::Image* background =
      UiBuilder::AddPanel(canvas, "Background", {0, 0}, {kReferenceHeight, kReferenceHeight}, engine::Colors::White);
  background->SetSprite(engine::Sprite::Named("Sprites/Bg/Yard"));
  background->SetRaycastTarget(false);
}

void AddTitle(engine::GameObject& canvas) {
  engine::Text* title =
      UiBuilder::AddLabel(canvas, "Title", {0, 260}, {600, 160}, 96, engine::Colors::White, LoadingCanvas::kTitle);
  title->SetOutline(6, kTitleOutline);
  title->SetWrap(false);
}

// The glow slides inside the track for as long as the screen lives; it runs on real time so a
// paused game clock never freezes it.
void AddLoadingBar(engine::GameObject& canvas) {
  engine::Image* track = UiBuilder::AddPanel(canvas, "LoadingBar", {0, -330}, kBarSize, kBarTrack);
  track->SetSprite(engine::Sprite::Named("UI/BarTrack"));
  track->SetRaycastTarget(false);
  const float travel = (kBarSize.x - kGlowSize.x) / 2 - 4;
  engine::Image* glow = UiBuilder::AddPanel(*track->gameObject(), "Glow", {-travel, 0}, kGlowSize, kGlow);
  glow->SetSprite(engine::Sprite::Named("UI/BarGlow"));
  glow->SetRaycastTarget(false);
  tween::DOAnchorPosX(*glow->GetComponent<engine::RectTransform>(), travel, LoadingCanvas::kGlowRunSeconds)
      .SetEase(tween::Ease::InOutSine)
      .SetLoops(-1, tween::LoopType::Yoyo)
      .SetUpdate(true);
  engine::Text* caption = UiBuilder::AddLabel(canvas, "LoadingText", {0, -390}, {500, 60}, 34, engine::Colors::White,
                                              engine::TrText("Loading..."));
  caption->SetOutline(3, kTitleOutline);
}

}  // namespace

engine::GameObject* LoadingCanvas::Create() {
  engine::GameObject* canvas = engine::GameObject::Create(kName);
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>();
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<WideScreenResize>();
  // The sky colour shows at once, before the background picture is drawn.
  engine::Image* sky = UiBuilder::AddPanel(*canvas, "Sky", {0, 0}, {0, 0}, kSky);
  sky->SetRaycastTarget(false);
  UiBuilder::Stretch(*sky->gameObject());
  AddBackground(*canvas);
  AddTitle(*canvas);
  AddLoadingBar(*canvas);
  return canvas;
}
