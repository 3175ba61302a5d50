/*
 * Hands out the game manager, a registered one before the scene's own, wrapped with the words that
 * explain a null.
 */
#include "game/core/GM.h"

#include "game/boot/ZorvGameManager.h"
#include "game/core/ServiceRegistry.h"

Checked<ZorvGameManager> GM::I() {
  if (ServiceRegistry::Has<ZorvGameManager>()) {
    return {ServiceRegistry::Get<ZorvGameManager>(), "GM::I()", ServiceRegistry::kNoneEntered};
  }
  return {ZorvGameManager::Instance(), "GM::I()", "with no game manager in the loaded scenes"};
}
