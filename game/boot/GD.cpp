#include "game/core/GD.h"

#include "game/core/ServiceRegistry.h"
#include "game/data/ZorvDataManager.h"

namespace {

constexpr const char* kNoDataManager = "with no data manager in the loaded scenes";

}  // namespace

Checked<ZorvDataManager> GD::I() {
  if (ServiceRegistry::Has<ZorvDataManager>()) {
    return {ServiceRegistry::Get<ZorvDataManager>(), "GD::I()", ServiceRegistry::kNoneEntered};
  }
  return {ZorvDataManager::Instance(), "GD::I()", kNoDataManager};
}

Checked<ZorvDataManagerModel> GD::M() {
  if (ServiceRegistry::Has<ZorvDataManagerModel>()) {
    return {ServiceRegistry::Get<ZorvDataManagerModel>(), "GD::M()", ServiceRegistry::kNoneEntered};
  }
  ZorvDataManager* manager = I().get();
  // Tested first, so that a lacking manager and a manager without a model get different words.
  if (manager == nullptr) return {nullptr, "GD::M()", kNoDataManager};
  return {manager->ZorvDataManagerModel(), "GD::M()", "before the data manager made its model"};
}

ZorvDataManagerModel* GD::ModelIfAny() {
  if (ServiceRegistry::Has<ZorvDataManagerModel>()) return ServiceRegistry::Get<ZorvDataManagerModel>();
  ZorvDataManager* manager = engine::Object::FindObjectOfType<ZorvDataManager>();
  return manager != nullptr ? manager->ZorvDataManagerModel() : nullptr;
}
