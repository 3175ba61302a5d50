/*
 * On disable, kPosition names the ad to close; on enable the manager only logs it.
 */
#include "game/sdk/ShowOrHideMSG.h"

#include "game/sdk/NalvexManager.h"

void ShowOrHideMSG::OnEnable() {
  if (auto* manager = NalvexManager::instance.get()) manager->OnShowMSG(kPosition);
}

void ShowOrHideMSG::OnDisable() {
  if (auto* manager = NalvexManager::instance.get()) manager->OnHideMSG(kPosition);
}
