/*
 * Two flags on NalvexManager, shared by the components on both panels, record which panel is open,
 * so closing one does not bring the ad back under the other.
 */
#include "game/sdk/CheckNalvex.h"

#include "engine/core/GameObject.h"
#include "game/sdk/NalvexManager.h"

void CheckNalvex::OnEnable() {
  auto* manager = NalvexManager::instance.get();
  if (!manager) return;
  if (name() == kExitPanelName) manager->isExitWindow = true;
  if (name() == kSettingPanelName) manager->isSettingWindow = true;
  if (HomePanelActive()) manager->OnHideNalvex();
}

void CheckNalvex::OnDisable() {
  auto* manager = NalvexManager::instance.get();
  if (!manager) return;
  const bool isExitPanel = name() == kExitPanelName;
  // The flags are cleared only below, so the closing panel still counts as open here. With both
  // open, closing the exit panel shows nothing and clears its flag; closing the settings then
  // finds one flag set and shows the ad.
  if (!(manager->isExitWindow && manager->isSettingWindow)) {
    if (!isExitPanel || (HomePanelActive() && manager->isExitWindow)) manager->OnShowNalvex();
  }
  if (isExitPanel) manager->isExitWindow = false;
  if (name() == kSettingPanelName) manager->isSettingWindow = false;
}

bool CheckNalvex::HomePanelActive() {
  // Looked up until found; only an active object can be found.
  if (!homePanel_) homePanel_ = engine::GameObject::Find(kHomePanelName);
  engine::GameObject* home = homePanel_.get();
  return home && home->activeInHierarchy();
}
