/*
 * Gives the race's two layer numbers their names in LayerMask.
 */
#include "content/race/RaceLayers.h"

#include "engine/physics/LayerMask.h"

void RaceLayers::Register() {
  engine::LayerMask::Define(kPlayerBlocker, "PlayerBlocker");
  engine::LayerMask::Define(kPlayer, "Player");
}
