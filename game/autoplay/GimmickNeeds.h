#pragma once

#include <cstdint>

#include "game/race/GimmickType.h"

class Gimmick;

// What a gimmick asks of the character who takes it on, worked out from the race's parameters
// the way a player learns it: how many items get it through in one go, whether it can be walked
// through empty, and whether the screen must be held while in it.
class GimmickNeeds {
 public:
  // The gimmick's kind from its class; Collect for a gimmick this bot does not know.
  static GimmickType KindOf(const Gimmick& gimmick);
  // Items to carry in for a gimmick of that kind and length (along the course), at least 1 and
  // at most `maxItems` when that is positive.
  static int32_t ItemsFor(GimmickType kind, float length, int32_t maxItems);
  static bool PassableEmpty(GimmickType kind);
  // Swim, tricycle and push wall go on only while the screen is held.
  static bool HoldsThePress(GimmickType kind);
};
