#include "game/core/GM.h"

#include "game/core/ServiceRegistry.h"
#include "game/boot/ZorvGameManager.h"

Checked<ZorvGameManager> GM::I() {
  if (ServiceRegistry::Has<ZorvGameManager>()) {
    return {ServiceRegistry::Get<ZorvGameManager>(), "GM::I()", ServiceRegistry::kNoneEntered};
  }
  return {ZorvGameManager::Instance(), "GM::I()", "with no game manager in the loaded scenes"};
}
