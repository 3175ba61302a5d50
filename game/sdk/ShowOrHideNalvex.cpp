/*
 * Opens and closes the home ad through the live manager. The event is sent from Awake, so enabling
 * the panel again does not repeat it.
 */
#include "game/sdk/ShowOrHideNalvex.h"

#include "engine/core/GameObject.h"
#include "game/sdk/NalvexManager.h"

void ShowOrHideNalvex::Awake() {
  if (name() != kHomePanelName) return;
  if (auto* manager = NalvexManager::instance.get()) manager->OnTjCustom(kHomeShownEvent);
}

void ShowOrHideNalvex::OnEnable() {
  if (auto* manager = NalvexManager::instance.get()) manager->OnShowNalvex();
}

void ShowOrHideNalvex::OnDisable() {
  if (auto* manager = NalvexManager::instance.get()) manager->OnHideNalvex();
}
