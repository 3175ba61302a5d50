/*
 * Ties the banner to this object's enabling and disabling; without a live manager nothing happens.
 */
#include "game/sdk/ShowOrHideBanner.h"

#include "game/sdk/NalvexManager.h"

void ShowOrHideBanner::OnEnable() {
  if (auto* manager = NalvexManager::instance.get()) manager->ShowAdBanner();
}

void ShowOrHideBanner::OnDisable() {
  if (auto* manager = NalvexManager::instance.get()) manager->HideAdBanner();
}
