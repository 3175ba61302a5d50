/*
 * Builds a small UI world for tests: a runtime, a canvas with a scaler, and helpers that hang
 * rectangles, images, buttons and blockers below it. AddButton() goes through AddImage() and that
 * through Place(), so a button has a rectangle and an image to be hit. Without a parent the new
 * object goes on the canvas, after what is already there and so on top of it.
 */
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"

// A runtime with one 640 x 1136 reference canvas on the default 540 x 960 screen, and helpers to
// place rectangles and tap the screen.
class UiTestScene {
 public:
  UiTestScene() {
    // Set again for each scene, so a size left by an earlier test does not carry over.
    engine::Ui::SetScreenSize({540.0f, 960.0f});
    canvasObject = engine::GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::CanvasScaler>();
    canvasObject->AddComponent<engine::RectTransform>();
  }

  // A rectangle centred at `position` (canvas units from the parent's centre).
  static engine::RectTransform* Place(engine::GameObject* object, glm::vec2 position, glm::vec2 size) {
    // Anchors and pivot are left alone, so `position` means the centre only while they have their
    // defaults.
    auto* rect = object->GetComponent<engine::RectTransform>();
    if (!rect) rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
  }

  engine::GameObject* AddImage(const std::string& name, glm::vec2 position, glm::vec2 size,
                               engine::GameObject* parent = nullptr) {
    auto* object = (parent ? parent : canvasObject)->AddChild(name);
    Place(object, position, size);
    object->AddComponent<engine::Image>();
    return object;
  }

  engine::Button* AddButton(const std::string& name, glm::vec2 position, glm::vec2 size,
                            engine::GameObject* parent = nullptr) {
    return AddImage(name, position, size, parent)->AddComponent<engine::Button>();
  }

  // A full-screen raycast target (an input blocker).
  engine::GameObject* AddBlocker(const std::string& name, engine::GameObject* parent = nullptr) {
    auto* object = (parent ? parent : canvasObject)->AddChild(name);
    object->AddComponent<engine::RectTransform>()->SetStretch();
    // Alpha 0 hides the image but does not stop it from taking raycasts.
    object->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    return object;
  }

  // Press and release are both fed before one step, so a whole tap fits in a single frame.
  void Tap(glm::vec2 screenPoint) {
    engine::Input::FeedPointer(screenPoint, true);
    engine::Input::FeedPointer(screenPoint, false);
    Step();
  }
  void Step() { runtime.Step(1.0 / 60.0); }

  engine::Runtime runtime;
  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
};
