/*
 * Moves an upright capsule through the world by sweeping it, sliding along what it meets and
 * climbing low ledges. Move syncs the body with the transform, frees the capsule from solids it
 * already overlaps, then lets Slide spend the displacement in a few sweeps. A Motion carries the
 * working centre, flags and hits through these steps, and the transform is written once, at the
 * end. The grounded state left by one Move helps decide whether the next may step up. Hits are
 * told last, when position, flags and velocity are already final.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ExceptionReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/ControllerHit.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Sweeps per Move; motion still left after the last one is dropped.
constexpr int kMaxSlides = 5;
constexpr int kMaxPushOuts = 4;
// Shorter motions count as finished. This also keeps the divisions by length sound and stays above
// the length under which BulletWorld::Sweep returns without testing anything (1e-6).
constexpr float kMinMove = 1e-5f;
// At a grazing angle, backing off a skin width along the motion would undo the whole move.
constexpr float kMinApproachCosine = 0.05f;
// A motion this close to parallel with the surface it meets runs along it.
constexpr float kGrazingCosine = 0.2f;

// Holds references only, so it must not outlive the Move that builds it.
class ControllerFilter : public SweepFilter {
 public:
  ControllerFilter(const PhysicsWorld& world, const CharacterController& controller)
      : world_(world), controller_(controller) {}
  bool Stops(const Collider& solid) const override { return world_.Stops(solid, controller_); }
  bool Reports(const Collider& trigger) const override {
    // Triggers on the controller's own object would otherwise be met by every sweep.
    return trigger.gameObject() != controller_.gameObject() &&
           world_.LayersCollide(controller_.gameObject()->layer(), trigger.gameObject()->layer());
  }

 private:
  const PhysicsWorld& world_;
  const CharacterController& controller_;
};

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// The work of one Move: where the capsule's centre is, what it met.
struct CharacterController::Motion {
  glm::vec3 position{0.0f};
  CollisionFlags flags = CollisionFlags::None;
  std::vector<ControllerHit> hits;
};

CharacterController::CharacterController() = default;

ColliderShape CharacterController::shape() const {
  ColliderShape out;
  out.kind = ColliderShape::Kind::Capsule;
  out.center = center;
  out.radius = radius;
  out.height = height;
  return out;
}

// Sorts a unit normal by its steepness. With slopeLimit 45 the level is about 0.707: a normal.y of
// 0.8 is Below, 0.3 is Sides, -0.8 is Above. The small tolerance keeps a slope exactly at the
// limit walkable. At 90 the level is about 0, so even an upright wall counts as Below.
CollisionFlags CharacterController::Classify(const glm::vec3& normal) const {
  const float level = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f)));
  if (normal.y >= level - 1e-4f) return CollisionFlags::Below;
  if (normal.y <= -level + 1e-4f) return CollisionFlags::Above;
  return CollisionFlags::Sides;
}

// Returns what the capsule touched. The two early returns leave the flags, grounded state and
// velocity of the previous Move as they were.
CollisionFlags CharacterController::Move(glm::vec3 displacement) {
  if (!world() || !body()) {
    if (!warnedOff_) {
      Log::Warning("CharacterController.Move on '" + name() + "', which is switched off: it does not move");
      warnedOff_ = true;
    }
    return CollisionFlags::None;
  }
  if (!Finite(displacement)) {
    Log::Error("CharacterController.Move on '" + name() + "' with a displacement that is not a number");
    return CollisionFlags::None;
  }
  PhysicsWorld& world = *this->world();
  world.Sync(this);  // the transform may have been placed since the last step
  const glm::vec3 start = body()->placed.center;
  const ControllerFilter filter(world, *this);

  Motion motion;
  // Overlaps are resolved first, so that the sweeps do not begin inside a solid.
  motion.position = PushedOut(start, filter);
  Slide(motion, displacement, filter);

  const glm::vec3 moved = motion.position - start;
  if (glm::dot(moved, moved) > 0) {
    // Motion tracks the capsule's centre, not the object's origin, so only the difference is
    // applied; it includes any push-out.
    transform()->SetPosition(transform()->position() + moved);
    // Brings the collision object to the new place, so later queries find it there.
    world.Sync(this);
  }
  flags_ = motion.flags;
  grounded_ = HasFlag(flags_, CollisionFlags::Below);
  const float dt = Time::deltaTime();
  // The velocity comes from the distance really covered, not the one asked for; a zero time step
  // gives zero.
  velocity_ = dt > 0 ? moved / dt : glm::vec3(0.0f);
  TellHits(motion.hits, displacement);
  return flags_;
}

// Frees the capsule by its deepest overlap, then measures again, because one push may clear other
// overlaps or cause new ones. After kMaxPushOuts rounds it returns the best position so far, which
// may still overlap.
glm::vec3 CharacterController::PushedOut(glm::vec3 position, const SweepFilter& filter) {
  BulletWorld& bullet = world()->bullet();
  btCollisionObject& object = body()->object;
  const btTransform placed = object.getWorldTransform();
  for (int i = 0; i < kMaxPushOuts; ++i) {
    // Penetrations tests the object where it stands, so the object is moved for the test and put
    // back after the loop.
    object.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(position)));
    const std::vector<Penetration> found = bullet.Penetrations(object, filter);
    if (found.empty()) break;
    const auto deepest = std::max_element(found.begin(), found.end(),
                                          [](const Penetration& a, const Penetration& b) { return a.depth < b.depth; });
    // Half a skin extra leaves a gap: depth 0.1 with skinWidth 0.08 moves it 0.14.
    position += deepest->normal * (deepest->depth + std::max(skinWidth, 0.0f) * 0.5f);
  }
  object.setWorldTransform(placed);
  return position;
}

// Each round sweeps the remaining motion, advances to the obstacle, and turns what is left along
// its surface for the next round.
void CharacterController::Slide(Motion& motion, const glm::vec3& displacement, const SweepFilter& filter) {
  const BulletWorld& bullet = world()->bullet();
  const auto& capsule = static_cast<const btConvexShape&>(*body()->shape);
  const float skin = std::max(skinWidth, 0.0f);
  glm::vec3 remaining = displacement;
  for (int i = 0; i < kMaxSlides; ++i) {
    const float length = glm::length(remaining);
    if (length < kMinMove) break;
    const SweepResult sweep = bullet.Sweep(capsule, motion.position, motion.position + remaining, filter);
    // Several sweeps of one Move can add the same trigger more than once.
    for (const SweepResult::Crossed& crossed : sweep.crossed) crossedTriggers_.emplace_back(crossed.trigger);
    if (!sweep.hit) {
      motion.position += remaining;
      break;
    }
    const glm::vec3 direction = remaining / length;
    const glm::vec3 normal = FacingCapsule(sweep, motion.position + remaining * sweep.fraction);
    float advance = 0.0f;
    if (-glm::dot(direction, normal) < kGrazingCosine) {
      // Running along a surface: on to where it touches, then a skin off the surface. Backing off
      // along the motion instead would take back the whole move and hold the capsule there.
      advance = std::clamp(sweep.fraction * length, 0.0f, length);
      motion.position += direction * advance + normal * skin;
    } else {
      const float approach = std::max(-glm::dot(direction, sweep.normal), kMinApproachCosine);
      // Backing off by skin / approach along the motion leaves a gap of one skin across the
      // surface. For length 1, a hit at 0.5 and skin 0.08, a head-on approach advances 0.42; at 60
      // degrees from the normal the cosine is 0.5, so it advances 0.34.
      advance = std::clamp(sweep.fraction * length - skin / approach, 0.0f, length);
      motion.position += direction * advance;
    }
    const CollisionFlags side = Classify(normal);
    motion.flags |= side;
    // Direction and length stay zero here; TellHits fills them in.
    motion.hits.push_back({this, sweep.collider, sweep.collider ? sweep.collider->gameObject() : nullptr, sweep.point,
                           normal, glm::vec3(0.0f), 0.0f});

    remaining = direction * (length - advance);
    if (side == CollisionFlags::Sides && CanStepOnto(motion, sweep.point)) {
      // A successful step uses up the rest of the move; a failed one leaves motion untouched, and
      // the slide goes on as along a wall.
      if (StepUp(motion, glm::vec3(remaining.x, 0, remaining.z), sweep.point, filter)) break;
    }
    if (side == CollisionFlags::Below && remaining.y < 0) remaining.y = 0;  // stand on ground, do not creep down it
    const float into = glm::dot(remaining, normal);
    // Removes only the part heading into the surface: (1, 0, 0) against normal (-0.6, 0, 0.8)
    // becomes (0.64, 0, 0.48). Motion already leaving the surface is kept whole.
    if (into < 0) remaining -= into * normal;
    if (glm::dot(remaining, displacement) <= 0) break;  // never slide back against the move
  }
}

// A sweep that starts within the margins of a surface may give its normal either way round; the
// true one points from where the surfaces touch toward the capsule's core.
glm::vec3 CharacterController::FacingCapsule(const SweepResult& sweep, const glm::vec3& capsuleCenter) const {
  const float halfSegment = body()->placed.halfSegment;
  // The nearest point of the core segment: with halfSegment 0.5, a contact 0.9 below the centre is
  // measured from the lower cap's centre.
  const float alongCore = std::clamp(sweep.point.y - capsuleCenter.y, -halfSegment, halfSegment);
  const glm::vec3 core = capsuleCenter + glm::vec3(0.0f, alongCore, 0.0f);
  return glm::dot(sweep.normal, core - sweep.point) < 0 ? -sweep.normal : sweep.normal;
}

bool CharacterController::CanStepOnto(const Motion& motion, const glm::vec3& point) const {
  // Move updates grounded_ only after sliding, so here it still tells of the previous Move; the
  // flags add ground met during this one. A capsule in the air cannot climb.
  if (stepOffset <= 0 || !(grounded_ || HasFlag(motion.flags, CollisionFlags::Below))) return false;
  const WorldShape& capsule = body()->placed;
  const float feet = motion.position.y - capsule.halfSegment - capsule.radius;
  // With feet at 1.0 and stepOffset 0.3, a contact at 1.25 may be stepped onto, one at 1.4 may
  // not.
  return point.y - feet <= stepOffset;
}

// Tries the step with three sweeps and changes motion and the crossed triggers only once the
// landing is accepted.
bool CharacterController::StepUp(Motion& motion, const glm::vec3& rest, const glm::vec3& edge,
                                 const SweepFilter& filter) {
  const float length = glm::length(rest);
  if (length < kMinMove) return false;
  // Far enough on to stand over the edge (a ledge is met by the round bottom, short of its edge).
  const glm::vec3 heading = rest / length;
  const float toEdge =
      glm::dot(glm::vec3(edge.x, 0, edge.z) - glm::vec3(motion.position.x, 0, motion.position.z), heading);
  // At least the remaining length, at most a radius if that is longer. With length 0.05, toEdge
  // 0.3, skin 0.08 and radius 0.5 the reach is 0.46, so a step can carry the capsule farther than
  // the move asked.
  const float reach =
      std::clamp(toEdge + 2 * std::max(skinWidth, 0.0f), length, std::max(length, body()->placed.radius));
  const glm::vec3 ahead = heading * reach;
  const BulletWorld& bullet = world()->bullet();
  const auto& capsule = static_cast<const btConvexShape&>(*body()->shape);
  const float skin = std::max(skinWidth, 0.0f);
  const auto travelled = [&](const SweepResult& sweep, float length) {
    return sweep.hit ? std::max(0.0f, sweep.fraction * length - skin) : length;
  };
  // Up by the step height, on over the ledge, then down onto it; anything else is a wall.
  const glm::vec3 up(0, stepOffset, 0);
  const SweepResult rising = bullet.Sweep(capsule, motion.position, motion.position + up, filter);
  const float lift = travelled(rising, stepOffset);
  if (lift <= skin) return false;
  const glm::vec3 raised = motion.position + glm::vec3(0, lift, 0);
  const SweepResult across = bullet.Sweep(capsule, raised, raised + ahead, filter);
  const float forward = travelled(across, reach);
  if (forward <= skin) return false;
  const glm::vec3 over = raised + ahead * (forward / reach);
  // A skin more than the climb, so ground level with the start is still found across the gap the
  // capsule keeps.
  const float drop = lift + skin;
  const SweepResult landing = bullet.Sweep(capsule, over, over - glm::vec3(0, drop, 0), filter);
  // No ground, or ground too steep to stand on, refuses the step.
  if (!landing.hit || Classify(landing.normal) != CollisionFlags::Below) return false;
  for (const SweepResult* sweep : {&rising, &across, &landing}) {
    for (const SweepResult::Crossed& crossed : sweep->crossed) crossedTriggers_.emplace_back(crossed.trigger);
  }
  motion.position = over - glm::vec3(0, travelled(landing, drop), 0);
  motion.flags |= CollisionFlags::Below;
  motion.hits.push_back({this, landing.collider, landing.collider ? landing.collider->gameObject() : nullptr,
                         landing.point, landing.normal, glm::vec3(0.0f), 0.0f});
  return true;
}

// Keeps the first hit on each collider, so one Move tells a component about a collider once,
// however many sweeps met it.
void CharacterController::TellHits(std::vector<ControllerHit>& hits, const glm::vec3& displacement) {
  if (hits.empty()) return;
  const float length = glm::length(displacement);
  const glm::vec3 direction = length > 0 ? displacement / length : glm::vec3(0.0f);
  std::vector<ControllerHit> told;
  for (ControllerHit& hit : hits) {
    const bool seen =
        std::any_of(told.begin(), told.end(), [&](const ControllerHit& t) { return t.collider == hit.collider; });
    if (seen || !hit.collider) continue;
    hit.moveDirection = direction;
    hit.moveLength = length;
    told.push_back(hit);
  }
  GameObject* object = gameObject();
  for (const ControllerHit& hit : told) {
    // Count and active state are read again each time, since a handler may change the components
    // or switch the object off, which ends the telling.
    for (size_t i = 0; i < object->componentCount() && object->activeInHierarchy(); ++i) {
      Component* component = object->componentAt(i);
      ExceptionReport::Guard([&] { return component->Describe("OnControllerColliderHit"); },
                             [&] { component->OnControllerColliderHit(hit); });
    }
  }
}

}  // namespace engine
