/*
 * Looks up the data manager singleton on each call and keeps no pointer of its own.
 */
#include "game/core/GD.h"

#include "game/data/ZorvDataManager.h"

ZorvDataManager* GD::I() { return ZorvDataManager::Instance(); }

ZorvDataManagerModel* GD::M() {
  ZorvDataManager* manager = I();
  return manager ? manager->ZorvDataManagerModel() : nullptr;
}
