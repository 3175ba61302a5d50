/*
 * Sorts a gimmick into a kind by its class and, from that kind, tells how many items to carry in,
 * whether it can be passed empty and whether the press is held. Costs and distances are read from
 * RaceParam on each call, so no state is kept here.
 */
#include "game/autoplay/GimmickNeeds.h"

#include <algorithm>
#include <cmath>

#include "game/race/RaceParam.h"
#include "game/race/gimmicks/breakwall/BreakWallGimmick.h"
#include "game/race/gimmicks/pushwall/PushWallGimmick.h"
#include "game/race/gimmicks/swim/SwimGimmick.h"
#include "game/race/gimmicks/tricycle/TricycleGimmick.h"
#include "game/race/gimmicks/vegetable/VegetableGimmick.h"
#include "game/race/gimmicks/weight/WeightGimmick.h"

namespace {

// Charges taken over the length, one every `distance` units.
int32_t Charges(float length, float distance) {
  // Keeps the division below away from zero and negative distances.
  if (distance <= 0.0f) return 1;
  // A stretch once begun costs a full charge: length 10 at one charge per 4 units gives ceil(2.5)
  // = 3. A length of zero or less still costs 1.
  return std::max(1, static_cast<int32_t>(std::ceil(std::max(length, 0.0f) / distance)));
}

}  // namespace

GimmickType GimmickNeeds::KindOf(const Gimmick& gimmick) {
  if (dynamic_cast<const SwimGimmick*>(&gimmick)) return GimmickType::Swim;
  if (dynamic_cast<const TricycleGimmick*>(&gimmick)) return GimmickType::Tricycle;
  if (dynamic_cast<const PushWallGimmick*>(&gimmick)) return GimmickType::PushWall;
  if (dynamic_cast<const BreakWallGimmick*>(&gimmick)) return GimmickType::BreakWall;
  if (dynamic_cast<const WeightGimmick*>(&gimmick)) return GimmickType::Weight;
  if (dynamic_cast<const VegetableGimmick*>(&gimmick)) return GimmickType::Vegetable;
  return GimmickType::Collect;
}

int32_t GimmickNeeds::ItemsFor(GimmickType kind, float length, int32_t maxItems) {
  int32_t need = 1;
  switch (kind) {
    case GimmickType::Swim:
      need = RaceParam::Int("swim_consume_item") * Charges(length, RaceParam::Float("swim_consume_distance_2"));
      break;
    case GimmickType::Tricycle:
      // The ride stops once fewer than one charge is left, so one more charge is carried in.
      need = RaceParam::Int("tricycle_consume_item") *
             (Charges(length, RaceParam::Float("tricycle_consume_distance_2")) + 1);
      break;
    case GimmickType::PushWall:
      need = RaceParam::Int("push_wall_consume_item") *
             (Charges(length, RaceParam::Float("push_wall_consume_distance_2")) + 1);
      break;
    case GimmickType::BreakWall: need = RaceParam::Int("break_wall_cost"); break;
    case GimmickType::Weight: need = RaceParam::Int("weight_item_count"); break;
    // The press on the vegetable costs one more.
    case GimmickType::Vegetable: need = RaceParam::Int("vegetable_consume_item") + 1; break;
    default: break;
  }
  // The lower bound comes first, then the capacity: a need of 8 with maxItems 5 becomes 5, so the
  // planner does not go on collecting for a count that cannot be reached. With maxItems 0 there is
  // no upper bound.
  need = std::max(need, 1);
  return maxItems > 0 ? std::min(need, maxItems) : need;
}

bool GimmickNeeds::PassableEmpty(GimmickType kind) {
  // For these three kinds a character short of items waits where one will return; for the others
  // the planner goes on with a single item if no pickup is left.
  return kind != GimmickType::PushWall && kind != GimmickType::BreakWall && kind != GimmickType::Weight;
}

bool GimmickNeeds::HoldsThePress(GimmickType kind) {
  return kind == GimmickType::Swim || kind == GimmickType::Tricycle || kind == GimmickType::PushWall;
}
