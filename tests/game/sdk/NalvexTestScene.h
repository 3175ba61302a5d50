/*
 * Builds by hand the object tree that the ad manager's tests need, in place of a loaded scene. The
 * ad areas, the toast and the exit panel start hidden, so a test that finds one active knows the
 * manager showed it.
 */
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/sdk/NalvexManager.h"

inline engine::RectTransform* AddArea(engine::GameObject* parent, const char* name, glm::vec2 anchoredPosition,
                                      glm::vec2 size, bool active) {
  // The rectangle is returned so that the caller can add more to its object, as the toast does
  // with its text.
  engine::GameObject* object = parent->AddChild(name);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->SetAnchoredPosition(anchoredPosition);
  rect->SetSizeDelta(size);
  object->SetActive(active);
  return rect;
}

// The manager's object as a scene holds it: a 640 x 1136 canvas with the two native ad areas,
// the toast and the exit dialog.
inline NalvexManager* BuildManager() {
  engine::Ui::SetScreenSize({540, 960});
  engine::GameObject* root = engine::GameObject::Create("NalvexManager");
  // Kept inactive until the children and the manager are in place, so the manager wakes with a
  // complete tree.
  root->SetActive(false);
  root->AddComponent<engine::RectTransform>();
  root->AddComponent<engine::Canvas>();
  root->AddComponent<engine::CanvasScaler>();
  AddArea(root, "mainHT", {0, 300}, {600, 200}, false);
  AddArea(root, "bottomHT", {0, -468}, {640, 200}, false);
  auto* tip = AddArea(root, "Tip", {0, 0}, {600, 80}, false)->gameObject()->AddComponent<engine::Text>();
  (void)tip;
  root->AddChild("ExitPanel")->SetActive(false);
  auto* manager = root->AddComponent<NalvexManager>();
  root->SetActive(true);
  return manager;
}
