/*
 * Forwards to the game manager singleton on each call, caching nothing.
 */
#include "game/core/GM.h"

#include "game/core/ZorvGameManager.h"

ZorvGameManager* GM::I() { return ZorvGameManager::Instance(); }
