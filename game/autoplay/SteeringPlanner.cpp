#include "game/autoplay/SteeringPlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace {

// How far ahead the character looks for trouble, and in how many points.
constexpr float kLookAhead = 2.5f;
constexpr int kLookPoints = 5;
// Headings tried to either side of the wanted one, 15 degrees apart.
constexpr int kHeadingTries = 12;
constexpr float kHeadingStep = 3.14159265f / 12.0f;
// A character this close to its lane line walks straight down it.
constexpr float kInLane = 0.35f;
// It lines up with its lane this far before the gimmick's start.
constexpr float kLineUpBefore = 1.2f;
// Items behind cost this much more per unit than items ahead: going back loses the race.
constexpr float kBackwardCost = 1.5f;
// An item this close to the straight way ahead is taken even when nothing more is needed.
constexpr float kOnTheWaySide = 1.0f;
constexpr float kOnTheWayAhead = 4.0f;
// Standing still this long with the stick held means stuck; then it steps aside this long.
constexpr float kStuckAfter = 1.5f;
constexpr float kSidestepFor = 0.6f;
// Nothing gained for this long (no item taken or lost, no ground won) while it steers: whatever
// holds the character there, it backs off and aside for a moment and then tries again. Waiting for
// an item to come back takes a few seconds, far less than this.
constexpr float kStalledAfter = 12.0f;
constexpr float kBackOffFor = 1.0f;
constexpr float kGroundWon = 0.5f;
// A character this far behind its best is on a new course.
constexpr float kNewCourse = 30.0f;
// How fast a rival can close in, for the look ahead, in units per second of the user's walk.
constexpr float kUserSpeedGuess = 7.0f;

glm::vec2 Rotated(glm::vec2 v, float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float DistanceToArea(const RaceSnapshot::Area& area, glm::vec2 point) {
  const glm::vec2 outside = glm::max(glm::max(area.min - point, point - area.max), glm::vec2(0.0f));
  return glm::length(outside);
}

}  // namespace

glm::vec2 SteeringPlanner::Steer(const RaceSnapshot& race, float deltaTime) {
  if (Stalled(race, deltaTime)) {
    sidestepFor_ = kBackOffFor;
    sidestepSign_ = -sidestepSign_;
    backingOff_ = true;
  }
  const glm::vec2 toTarget = Target(race) - race.at;
  const float distance = glm::length(toTarget);
  const bool there = distance < 0.05f;
  if (there && sidestepFor_ <= 0.0f) return glm::vec2(0.0f);
  const glm::vec2 heading =
      there ? glm::vec2(0.0f) : SafeHeading(race, toTarget / distance, std::min(kLookAhead, distance + 0.5f));
  return Unstuck(race, heading, deltaTime);
}

glm::vec2 SteeringPlanner::Target(const RaceSnapshot& race) {
  if (!race.gimmick) {
    if (const glm::vec2* item = PickupOnTheWay(race, std::numeric_limits<float>::infinity())) return *item;
    return GoalApproach(race);
  }
  const RaceSnapshot::Gimmick& gimmick = *race.gimmick;
  if (race.items >= gimmick.need) {
    if (const glm::vec2* item = PickupOnTheWay(race, gimmick.startZ - kLineUpBefore)) return *item;
    return GimmickApproach(race);
  }
  if (const glm::vec2* item = NearestPickup(race)) return *item;
  if (!gimmick.passableEmpty || race.items < 1) {
    // Wait where an item will come back rather than stand at a wall that needs items.
    if (const glm::vec2* spot = NearestReturning(race)) return *spot;
  }
  return GimmickApproach(race);
}

glm::vec2 SteeringPlanner::GimmickApproach(const RaceSnapshot& race) {
  const RaceSnapshot::Gimmick& gimmick = *race.gimmick;
  const float lineUpZ = gimmick.startZ - kLineUpBefore;
  const bool inLane = std::abs(race.at.x - gimmick.laneX) < kInLane;
  if (race.at.y < lineUpZ && !inLane) return {gimmick.laneX, lineUpZ};
  // On the lane line, or past the point to line up at: straight down the lane.
  return {gimmick.laneX, std::max(race.at.y, gimmick.startZ) + 3.0f};
}

glm::vec2 SteeringPlanner::GoalApproach(const RaceSnapshot& race) { return {race.at.x, race.at.y + 10.0f}; }

const glm::vec2* SteeringPlanner::NearestPickup(const RaceSnapshot& race) {
  const glm::vec2* best = nullptr;
  float bestCost = std::numeric_limits<float>::infinity();
  for (const glm::vec2& item : race.pickups) {
    if (!ClearOfDeadly(race, item, kDeadlyMargin + 0.5f)) continue;
    float cost = glm::length(item - race.at) + kBackwardCost * std::max(0.0f, race.at.y - item.y);
    for (const RaceSnapshot::Runner& rival : race.rivals) {
      if (rival.items >= race.items && rival.items > 0 && glm::length(rival.at - item) < kRivalMargin * 1.5f) {
        cost += 6.0f;
      }
    }
    if (cost < bestCost) {
      bestCost = cost;
      best = &item;
    }
  }
  return best;
}

const glm::vec2* SteeringPlanner::PickupOnTheWay(const RaceSnapshot& race, float beforeZ) {
  if (race.maxItems > 0 && race.items >= race.maxItems) return nullptr;
  const glm::vec2* best = nullptr;
  for (const glm::vec2& item : race.pickups) {
    const float ahead = item.y - race.at.y;
    if (ahead <= 0.2f || ahead > kOnTheWayAhead || item.y > beforeZ) continue;
    if (std::abs(item.x - race.at.x) > kOnTheWaySide || !ClearOfDeadly(race, item, kDeadlyMargin + 0.5f)) continue;
    if (!best || item.y < best->y) best = &item;
  }
  return best;
}

const glm::vec2* SteeringPlanner::NearestReturning(const RaceSnapshot& race) {
  const glm::vec2* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const glm::vec2& spot : race.returning) {
    if (!ClearOfDeadly(race, spot, kDeadlyMargin + 0.5f)) continue;
    const float distance = glm::length(spot - race.at);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = &spot;
    }
  }
  return best;
}

bool SteeringPlanner::ClearOfDeadly(const RaceSnapshot& race, glm::vec2 point, float margin) {
  for (const RaceSnapshot::Area& area : race.deadly) {
    if (DistanceToArea(area, point) < margin) return false;
  }
  return true;
}

bool SteeringPlanner::HeadingIsSafe(const RaceSnapshot& race, glm::vec2 heading, float reach) {
  for (int i = 1; i <= kLookPoints; ++i) {
    const float along = reach * static_cast<float>(i) / kLookPoints;
    const glm::vec2 point = race.at + heading * along;
    if (!ClearOfDeadly(race, point, kDeadlyMargin)) return false;
    const float seconds = along / kUserSpeedGuess;
    for (const RaceSnapshot::Runner& rival : race.rivals) {
      if (rival.items < race.items || rival.items == 0) continue;
      const glm::vec2 rivalThen = rival.at + rival.velocity * seconds;
      // Only trouble that comes closer than it is now: walking away from a rival is always fine.
      if (glm::length(rivalThen - point) < kRivalMargin &&
          glm::length(rivalThen - point) < glm::length(rival.at - race.at)) {
        return false;
      }
    }
  }
  return true;
}

glm::vec2 SteeringPlanner::SafeHeading(const RaceSnapshot& race, glm::vec2 wanted, float reach) {
  if (HeadingIsSafe(race, wanted, reach)) return wanted;
  for (int i = 1; i <= kHeadingTries; ++i) {
    for (const float side : {1.0f, -1.0f}) {
      const glm::vec2 heading = Rotated(wanted, side * kHeadingStep * static_cast<float>(i));
      if (HeadingIsSafe(race, heading, reach)) return heading;
    }
  }
  // Hemmed in: standing still is safest from deadly objects.
  return glm::vec2(0.0f);
}

bool SteeringPlanner::Stalled(const RaceSnapshot& race, float deltaTime) {
  const bool gained = race.items != itemsSeen_ || race.at.y > bestZ_ + kGroundWon || race.at.y < bestZ_ - kNewCourse;
  if (gained) {
    itemsSeen_ = race.items;
    bestZ_ = race.at.y;
    stalledFor_ = 0.0f;
    return false;
  }
  stalledFor_ += deltaTime;
  if (stalledFor_ < kStalledAfter) return false;
  stalledFor_ = 0.0f;
  return true;
}

// Back and aside, or where a rival behind makes that unsafe, straight aside; either side will do.
glm::vec2 SteeringPlanner::BackOff(const RaceSnapshot& race, glm::vec2 heading) const {
  for (const float side : {sidestepSign_, -sidestepSign_}) {
    for (const float back : {-1.0f, 0.0f}) {
      const glm::vec2 way = glm::normalize(glm::vec2(side, back));
      if (HeadingIsSafe(race, way, kLookAhead)) return way;
    }
  }
  return heading;
}

glm::vec2 SteeringPlanner::Unstuck(const RaceSnapshot& race, glm::vec2 heading, float deltaTime) {
  const bool moved = glm::length(race.at - lastAt_) > 0.5f * kUserSpeedGuess * deltaTime * 0.2f;
  lastAt_ = race.at;
  if (sidestepFor_ > 0.0f) {
    sidestepFor_ -= deltaTime;
    const glm::vec2 aside = backingOff_ ? BackOff(race, heading) : glm::normalize(glm::vec2(sidestepSign_, -0.3f));
    if (sidestepFor_ <= 0.0f) backingOff_ = false;
    return HeadingIsSafe(race, aside, kLookAhead) ? aside : heading;
  }
  const bool pushing = heading != glm::vec2(0.0f) && race.state == GimmickType::Collect;
  stillFor_ = pushing && !moved ? stillFor_ + deltaTime : 0.0f;
  if (stillFor_ >= kStuckAfter) {
    stillFor_ = 0.0f;
    sidestepFor_ = kSidestepFor;
    sidestepSign_ = -sidestepSign_;
  }
  return heading;
}
