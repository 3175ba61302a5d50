/*
 * Keeps the switched-on colliders and rigid bodies of one runtime and turns their movement into
 * trigger overlaps. After the fixed updates, Step brings changed colliders in line, simulates the
 * bodies, collects sorted candidate pairs and hands them to the TriggerTracker, which tells the
 * messages. Only colliders on moving objects (movers_) look for overlaps, so signing a controller
 * or body in or out must refresh that list. Colliders and bodies hold a raw world_ pointer that
 * doubles as their signed-in mark, and the destructor clears it.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/PerRuntime.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/ColliderTrees.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyBody.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/platform/Log.h"

namespace engine {

// The collider with the lower creation index comes first, so a pair looks the same whichever side
// found it.
struct PhysicsWorld::CandidatePair {
  Collider* first;
  Collider* second;
};

namespace {

PerRuntime<PhysicsWorld>& Worlds() {
  static PerRuntime<PhysicsWorld> worlds;
  return worlds;
}

// The gate before a layer number indexes ignored_ or serves as a shift count.
bool ValidLayer(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

// How close two controllers' capsules count as touching: they stop a skin width apart.
float ContactReach(const CharacterController& a, const CharacterController& b) {
  // Negative skin widths count as zero. Two skins of 0.08 give a reach of 0.161.
  return std::max(a.skinWidth, 0.0f) + std::max(b.skinWidth, 0.0f) + 1e-3f;
}

// Gap between two upright capsules (negative when they cross).
float UprightGap(const WorldShape& a, const WorldShape& b) {
  // Works on the two vertical core segments: the distance across in x and z, and the height left
  // between the segment ends, zero when they overlap in height. With radius and halfSegment 0.5 on
  // both, centres 3 apart straight up leave 3 - 0.5 - 0.5 = 2 between segments and a gap of 2 -
  // 0.5 - 0.5 = 1.
  const glm::vec2 across(a.center.x - b.center.x, a.center.z - b.center.z);
  const float vertical = std::max(0.0f, std::abs(a.center.y - b.center.y) - a.halfSegment - b.halfSegment);
  return std::sqrt(glm::dot(across, across) + vertical * vertical) - a.radius - b.radius;
}

}  // namespace

PhysicsWorld* PhysicsWorld::ForCurrentRuntime() { return Worlds().Get(); }
PhysicsWorld* PhysicsWorld::PeekCurrentRuntime() { return Worlds().Peek(); }

PhysicsWorld::PhysicsWorld(Runtime& runtime)
    : runtime_(runtime),
      runtimeAlive_(runtime.aliveToken()),
      bullet_(std::make_unique<BulletWorld>(ignored_)),
      triggers_(std::make_unique<TriggerTracker>()),
      trees_(std::make_unique<ColliderTrees>()) {
  // The hook captures this, so the destructor has to take it back while the runtime lives.
  hook_ = runtime_.AddFrameHook(FramePhase::AfterFixedUpdate, [this] { Step(Time::fixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
  // runtime_ is a plain reference and may be dead by now; the weak token tells before it is
  // touched.
  if (!runtimeAlive_.expired()) runtime_.RemoveFrameHook(hook_);
  for (Collider* collider : colliders_) {
    bullet_->Remove(&collider->body_->object);
    collider->body_->inWorld = false;
    // With world_ null, a component that is switched off or destroyed later does not call back
    // into this dead world.
    collider->world_ = nullptr;
  }
  for (Rigidbody* body : bodies_) {
    if (body->body_) body->body_->LeaveWorld(*bullet_);
    body->world_ = nullptr;
  }
}

// ---- colliders and bodies signing in and out ----

void PhysicsWorld::Add(Collider* collider) {
  // Signing in twice has no effect. The ColliderBody is made on the first sign-in and kept through
  // later switching off and on.
  if (collider->world_) return;
  if (!collider->body_) collider->body_ = std::make_unique<ColliderBody>(*collider);
  ColliderBody& body = *collider->body_;
  body.everPlaced = false;
  body.Sync();
  body.addedGroup = body.group();
  bullet_->Add(&body.object, body.group(), body.mask());
  body.inWorld = true;
  // slot remembers the place in colliders_, so that Forget can remove without searching.
  body.slot = colliders_.size();
  colliders_.push_back(collider);
  // Its shape may still be set in the frame it was switched on: the next step looks at it.
  trees_->Add(collider);
  // Must be set before the refresh below: IsMovingObject counts a controller only once its world_
  // is this world. The refresh then files the controller itself along with its object's other
  // colliders.
  collider->world_ = this;
  if (dynamic_cast<CharacterController*>(collider)) {
    RefreshMovingColliders(collider->gameObject());
  } else if (IsMovingObject(collider->gameObject())) {
    InsertMover(collider);
  }
}

void PhysicsWorld::Remove(Collider* collider, bool dying) {
  if (collider->world_ != this) return;
  // Only marks the pairs as ended; their exit messages wait for the tracker's next update.
  triggers_->EndPairsOf(collider);
  Forget(collider, dying);
}

void PhysicsWorld::Forget(Collider* collider, bool dying) {
  ColliderBody& body = *collider->body_;
  bullet_->Remove(&body.object);
  body.inWorld = false;
  // Swap and pop: the last collider takes the freed slot. Removing B from A, B, C, D gives A, D,
  // C, with D's slot now 1. If the collider is itself the last one, the swap changes nothing.
  Collider* last = colliders_.back();
  colliders_[body.slot] = last;
  last->body_->slot = body.slot;
  colliders_.pop_back();
  trees_->Remove(collider);
  collider->world_ = nullptr;
  if (body.moving) {
    std::erase(movers_, collider);
    body.moving = false;
  }
  if (auto* controller = dynamic_cast<CharacterController*>(collider)) {
    controller->crossedTriggers_.clear();
    // The object's other colliders may stop being moving ones (not while it is being freed).
    if (!dying) RefreshMovingColliders(collider->gameObject());
  }
}

// Tells the exits at once instead of at the next step, because the tracker drops messages for a
// pair once either collider is gone.
void PhysicsWorld::ColliderDestroyed(Collider* collider) { triggers_->TellExitsOf(collider); }

void PhysicsWorld::Add(Rigidbody* body) {
  if (body->world_) return;
  body->world_ = this;
  bodies_.push_back(body);
  // Comes after world_ is set, since IsMovingObject looks at it. Remove clears world_ before its
  // refresh for the same reason.
  RefreshMovingColliders(body->gameObject());
}

void PhysicsWorld::Remove(Rigidbody* body, bool dying) {
  if (body->world_ != this) return;
  if (body->body_) body->body_->LeaveWorld(*bullet_);
  std::erase(bodies_, body);
  body->world_ = nullptr;
  if (!dying) RefreshMovingColliders(body->gameObject());
}

// An object is moving while it carries a controller or rigid body signed in to this world. Only
// its own components count, not those of its parents.
bool PhysicsWorld::IsMovingObject(const GameObject* object) const {
  for (size_t i = 0; i < object->componentCount(); ++i) {
    const Component* component = object->componentAt(i);
    if (const auto* controller = dynamic_cast<const CharacterController*>(component)) {
      if (controller->world_ == this) return true;
    } else if (const auto* body = dynamic_cast<const Rigidbody*>(component)) {
      if (body->world_ == this) return true;
    }
  }
  return false;
}

void PhysicsWorld::RefreshMovingColliders(GameObject* object) {
  if (!object) return;
  const bool moving = IsMovingObject(object);
  for (size_t i = 0; i < object->componentCount(); ++i) {
    auto* collider = dynamic_cast<Collider*>(object->componentAt(i));
    // Skips colliders already filed correctly, which also keeps InsertMover from listing one
    // twice.
    if (!collider || collider->world_ != this || collider->body_->moving == moving) continue;
    if (moving) {
      InsertMover(collider);
    } else {
      std::erase(movers_, collider);
      collider->body_->moving = false;
    }
  }
}

void PhysicsWorld::InsertMover(Collider* collider) {
  collider->body_->moving = true;
  // A binary search by creation index keeps movers_ in creation order without sorting it again.
  const auto at = std::lower_bound(movers_.begin(), movers_.end(), collider, [](const Collider* a, const Collider* b) {
    return a->creationIndex() < b->creationIndex();
  });
  movers_.insert(at, collider);
}

// ---- the step ----

void PhysicsWorld::Step(float seconds) {
  // Colliders go first so that the bodies meet them at their current places. Overlaps come last,
  // when the bodies' own colliders have moved too.
  SyncColliders(false);
  if (!bodies_.empty()) {
    SimulateBodies(seconds);
  } else {
    bullet_->TidyBroadphase();
  }
  // A member rather than a local, so its storage is reused from step to step.
  candidates_.clear();
  FindOverlaps(candidates_);
  std::vector<TriggerTracker::Overlap> overlaps;
  overlaps.reserve(candidates_.size());
  for (const CandidatePair& pair : candidates_) overlaps.emplace_back(pair.first, pair.second);
  // The tracker merges this list with the last one, so it relies on the order and uniqueness that
  // FindOverlaps sets up.
  triggers_->Update(overlaps);
}

void PhysicsWorld::SyncTransforms() { SyncColliders(true); }

void PhysicsWorld::Sync(Collider* collider) {
  ColliderBody& body = *collider->body_;
  const bool moved = body.Sync();
  // A changed group needs a full remove and add; a mere move only needs a new bounding box.
  if (body.addedGroup != body.group()) {
    // Turned into a trigger or back: the broad phase files it anew.
    bullet_->Remove(&body.object);
    body.addedGroup = body.group();
    bullet_->Add(&body.object, body.group(), body.mask());
  } else if (moved) {
    bullet_->UpdateAabb(&body.object);
  }
}

void PhysicsWorld::SyncColliders(bool everyCollider) {
  trees_->Pass(everyCollider, [this](Collider* collider) { Sync(collider); });
}

void PhysicsWorld::SimulateBodies(float seconds) {
  // A copy, so that both loops visit the same bodies even if bodies_ changes in between.
  const std::vector<Rigidbody*> bodies = bodies_;
  for (Rigidbody* body : bodies) {
    if (!body->body_) body->body_ = std::make_unique<RigidbodyBody>(*body);
    // Every body is prepared before the one shared simulation, so they all step together from
    // up-to-date poses and velocities.
    body->body_->Prepare(*bullet_);
  }
  bullet_->Simulate(seconds);
  for (Rigidbody* body : bodies) {
    body->body_->Apply();
    // Its colliders go where it went, before the overlaps are worked out.
    GameObject* object = body->gameObject();
    for (size_t i = 0; i < object->componentCount(); ++i) {
      auto* collider = dynamic_cast<Collider*>(object->componentAt(i));
      if (collider && collider->world_ == this) Sync(collider);
    }
  }
}

void PhysicsWorld::FindOverlaps(std::vector<CandidatePair>& out) {
  // Pairs of two still colliders are never looked at. Two movers find each other twice: those with
  // indices 3 and 7 both push (3, 7), and the unique pass below drops one.
  for (Collider* mover : movers_) AddOverlapsOf(mover, out);
  for (Collider* mover : movers_) {
    if (auto* controller = dynamic_cast<CharacterController*>(mover)) AddCrossedTriggers(controller, out);
  }
  const auto order = [](const CandidatePair& a, const CandidatePair& b) {
    if (a.first->creationIndex() != b.first->creationIndex())
      return a.first->creationIndex() < b.first->creationIndex();
    return a.second->creationIndex() < b.second->creationIndex();
  };
  // Sorting brings equal pairs next to each other, which unique needs, and fixes the order in
  // which messages are told.
  std::sort(out.begin(), out.end(), order);
  out.erase(std::unique(out.begin(), out.end(),
                        [](const CandidatePair& a, const CandidatePair& b) {
                          return a.first == b.first && a.second == b.second;
                        }),
            out.end());
}

void PhysicsWorld::AddOverlapsOf(Collider* mover, std::vector<CandidatePair>& out) {
  const auto* controller = dynamic_cast<const CharacterController*>(mover);
  // Controllers touch at the sum of their skin widths plus 0.001, so the search box must reach
  // that far. Twice the own skin is enough because the one with the wider skin finds the pair:
  // skins of 0.02 and 0.1 touch at 0.121, and the second searches 0.21 out.
  const float reach = controller ? 2.0f * std::max(controller->skinWidth, 0.0f) + 1e-2f : 1e-4f;
  const Bounds box = mover->body_->placed.bounds();
  const glm::vec3 grow(reach);
  bullet_->QueryAabb(box.min() - grow, box.max() + grow, [&](btCollisionObject* object) {
    Collider* other = BulletWorld::ColliderOf(object);
    // The Bullet world also holds objects without a collider behind them, such as rigid bodies.
    // Colliders on one object never pair with each other.
    if (!other || other == mover || other->gameObject() == mover->gameObject()) return;
    if (!LayersCollide(mover->gameObject()->layer(), other->gameObject()->layer())) return;
    if (!Touch(mover, other)) return;
    if (other->creationIndex() < mover->creationIndex()) {
      out.push_back({other, mover});
    } else {
      out.push_back({mover, other});
    }
  });
}

bool PhysicsWorld::Touch(Collider* a, Collider* b) const {
  // One trigger is enough for an exact shape test. Of the solid pairs only two controllers can
  // count, by the distance between their capsules, as their skins keep them from really crossing.
  if (a->isTrigger || b->isTrigger) return bullet_->Overlap(a->body_->object, b->body_->object);
  const auto* controllerA = dynamic_cast<const CharacterController*>(a);
  const auto* controllerB = dynamic_cast<const CharacterController*>(b);
  if (!controllerA || !controllerB) return false;  // solids tell no trigger messages
  return UprightGap(a->body_->placed, b->body_->placed) <= ContactReach(*controllerA, *controllerB);
}

// Adds the triggers noted in crossedTriggers_ even if the controller no longer overlaps them, so a
// quick pass still gives a pair for this step. A trigger it is still inside comes up twice, and
// FindOverlaps removes the repeat.
void PhysicsWorld::AddCrossedTriggers(CharacterController* controller, std::vector<CandidatePair>& out) {
  for (const Ref<Collider>& held : controller->crossedTriggers_) {
    Collider* trigger = held.get();
    // The trigger may have been destroyed, switched off or made solid since it was noted.
    if (!trigger || trigger->world_ != this || !trigger->isTrigger) continue;
    if (trigger->gameObject() == controller->gameObject()) continue;
    if (!LayersCollide(controller->gameObject()->layer(), trigger->gameObject()->layer())) continue;
    if (trigger->creationIndex() < controller->creationIndex()) {
      out.push_back({trigger, controller});
    } else {
      out.push_back({controller, trigger});
    }
  }
  // Each crossing counts for one step; kept longer, it would hold the pair open.
  controller->crossedTriggers_.clear();
}

size_t PhysicsWorld::overlapCount() const { return triggers_->count(); }

// ---- queries and the collision matrix ----

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, int layerMask) {
  std::vector<Collider*> found;
  // Written as a negated comparison so that NaN is turned away along with negative radii; infinity
  // fails the second test.
  if (!(radius >= 0.0f) || !std::isfinite(radius)) return found;
  // A radius of zero still gets a tiny ball, so it works as a point query.
  btSphereShape ball(std::max(radius, 1e-4f));
  // The probe lives on the stack and is never added to the world, so it cannot turn up in its own
  // query.
  btCollisionObject probe;
  probe.setCollisionShape(&ball);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
  const glm::vec3 reach(radius);
  bullet_->QueryAabb(center - reach, center + reach, [&](btCollisionObject* object) {
    Collider* collider = BulletWorld::ColliderOf(object);
    if (!collider || !(LayerMask::LayerBit(collider->gameObject()->layer()) & layerMask)) return;
    if (bullet_->Overlap(probe, *object)) found.push_back(collider);
  });
  // The broad phase reports in no useful order; sorting by creation index makes the result
  // repeatable.
  std::sort(found.begin(), found.end(),
            [](const Collider* a, const Collider* b) { return a->creationIndex() < b->creationIndex(); });
  return found;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a) || !ValidLayer(b)) {
    Log::Error("Physics::IgnoreLayerCollision: layers " + std::to_string(a) + " and " + std::to_string(b) +
               " must be between 0 and 31");
    return;
  }
  // The matrix is kept symmetric, so LayersCollide needs to read only one row. Ignoring 2 and 5
  // sets bit 5 in row 2 and bit 2 in row 5. With a equal to b both rows are the same one, and the
  // second write repeats the first.
  const auto bitA = 1u << static_cast<unsigned>(a);
  const auto bitB = 1u << static_cast<unsigned>(b);
  auto& rowA = ignored_[static_cast<size_t>(a)];
  auto& rowB = ignored_[static_cast<size_t>(b)];
  rowA = ignore ? rowA | bitB : rowA & ~bitB;
  rowB = ignore ? rowB | bitA : rowB & ~bitA;
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
  // Layers out of range have no row and count as colliding.
  if (!ValidLayer(a) || !ValidLayer(b)) return true;
  return !((ignored_[static_cast<size_t>(a)] >> b) & 1u);
}

bool PhysicsWorld::Stops(const Collider& solid, const CharacterController& controller) const {
  const GameObject* mover = controller.gameObject();
  const GameObject* owner = solid.gameObject();
  if (solid.isTrigger || &solid == &controller || !owner) return false;
  // Never its own object or what it carries.
  for (const GameObject* up = owner; up; up = up->parent()) {
    if (up == mover) return false;
  }
  if (!LayersCollide(mover->layer(), owner->layer())) return false;
  // A solid on the "PlayerBlocker" layer stops only controllers on the "Player" layer. If the
  // lookup gives a negative number, the rule is off and the solid stops any controller that got
  // this far.
  const int blocker = LayerMask::NameToLayer("PlayerBlocker");
  return blocker < 0 || owner->layer() != blocker || mover->layer() == LayerMask::NameToLayer("Player");
}

}  // namespace engine
