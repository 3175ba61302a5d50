#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "game/autoplay/RaceSnapshot.h"

// Where the bot steers the user's character while it runs free: to its own items until it
// carries what its next gimmick needs, then into its own lane and through the gimmick's start,
// and after the last gimmick on to the goal. Items near deadly objects are left lying, and a
// heading that would run into something deadly or into a stronger rival is turned aside.
//
//   SteeringPlanner planner;
//   glm::vec2 stick = planner.Steer(snapshot, 1.0f / 60.0f);   // unit length, or zero
class SteeringPlanner {
 public:
  // Keep this far (ground units) from a deadly object's box, and this far from a stronger rival.
  static constexpr float kDeadlyMargin = 1.0f;
  static constexpr float kRivalMargin = 1.9f;

  // The stick for this frame, x right and y down the course; zero to stand.
  glm::vec2 Steer(const RaceSnapshot& race, float deltaTime);
  // The point the character makes for, before deadly objects and rivals are looked at.
  static glm::vec2 Target(const RaceSnapshot& race);

  // Whether a point is clear of the deadly boxes by `margin`.
  static bool ClearOfDeadly(const RaceSnapshot& race, glm::vec2 point, float margin);

 private:
  static glm::vec2 GimmickApproach(const RaceSnapshot& race);
  static glm::vec2 GoalApproach(const RaceSnapshot& race);
  static const glm::vec2* NearestPickup(const RaceSnapshot& race);
  static const glm::vec2* PickupOnTheWay(const RaceSnapshot& race, float beforeZ);
  static const glm::vec2* NearestReturning(const RaceSnapshot& race);
  // The heading closest to `wanted` that runs into nothing; `reach` is how far ahead to look.
  static glm::vec2 SafeHeading(const RaceSnapshot& race, glm::vec2 wanted, float reach);
  static bool HeadingIsSafe(const RaceSnapshot& race, glm::vec2 heading, float reach);
  // A character pushing into a wall or a corner for a while is turned aside for a moment.
  glm::vec2 Unstuck(const RaceSnapshot& race, glm::vec2 heading, float deltaTime);
  // Whether the character has gained nothing for long: it then backs off for a moment.
  bool Stalled(const RaceSnapshot& race, float deltaTime);
  glm::vec2 BackOff(const RaceSnapshot& race, glm::vec2 heading) const;

  glm::vec2 lastAt_{0.0f};
  float stillFor_ = 0.0f;
  float sidestepFor_ = 0.0f;
  float sidestepSign_ = 1.0f;
  bool backingOff_ = false;
  int32_t itemsSeen_ = -1;
  float bestZ_ = 0.0f;
  float stalledFor_ = 0.0f;
};
