/*
 * Builds a loading screen as a new root canvas with a plain sky-coloured background and a caption,
 * and returns the canvas object.
 */
#include "content/scenes/LoadingCanvas.h"

#include "content/popups/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/WideScreenResize.h"

namespace {

const engine::Color kSky{0.45f, 0.75f, 0.95f, 1.0f};

}  // namespace

engine::GameObject* LoadingCanvas::Create() {
  engine::GameObject* canvas = engine::GameObject::Create("LoadingCanvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>();
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<WideScreenResize>();
  // The zero size is a placeholder; Stretch then works on the same rect and fills the canvas.
  engine::Image* background = UiBuilder::AddPanel(*canvas, "Background", {0, 0}, {0, 0}, kSky);
  UiBuilder::Stretch(*background->gameObject());
  UiBuilder::AddLabel(*canvas, "LoadingText", {0, -400}, {500, 80}, 36, engine::Colors::White, "Loading...");
  return canvas;
}
