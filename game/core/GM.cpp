/*
 * Looks up the current game manager anew on each call and wraps it in Checked.
 */
#include "game/core/GM.h"

#include "game/core/ZorvGameManager.h"

Checked<ZorvGameManager> GM::I() {
  return {ZorvGameManager::Instance(), "GM::I()", "with no game manager in the loaded scenes"};
}
