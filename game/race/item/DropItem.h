#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine
class SkinEntity;

// One of the items a fallen character scatters. It lives in its character's pool (inactive),
// flies out to the ground with its collider off, lies there for anyone to pick up, flies into its
// collector and goes back, inactive, to the pool it came from.
class DropItem : public engine::Behaviour {
 public:
  DropItem();

  // Builds the look (the user's item skin, in the user's lane colour "Player 0").
  void Init(const std::optional<SkinEntity>& skin);
  // The pick-up flight into `parent`, the collecting character's transform.
  void GetItem(engine::Transform& parent);
  void SetColliderActive(bool active);

  // One item of a fall: from the character's position to a random point 1 to 2 units away on
  // both axes, in a 0.65 s jump; it can be picked up only once it has landed.
  void Scatter(const glm::vec3& characterPosition);

  engine::Collider* collider() const { return _collider.get(); }

 private:
  engine::Ref<engine::Collider> _collider;
};
