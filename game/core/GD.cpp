/*
 * Hands out the data manager and its model wrapped in Checked, so that using a missing one throws
 * an error naming the accessor.
 */
#include "game/core/GD.h"

#include "game/data/ZorvDataManager.h"

namespace {

constexpr const char* kNoDataManager = "with no data manager in the loaded scenes";

}  // namespace

Checked<ZorvDataManager> GD::I() { return {ZorvDataManager::Instance(), "GD::I()", kNoDataManager}; }

Checked<ZorvDataManagerModel> GD::M() {
  // get() lets a missing manager be reported as GD::M(); going through -> would throw under
  // GD::I().
  ZorvDataManager* manager = I().get();
  if (manager == nullptr) return {nullptr, "GD::M()", kNoDataManager};
  return {manager->ZorvDataManagerModel(), "GD::M()", "before the data manager made its model"};
}
