#pragma once

#include <glm/vec3.hpp>

namespace engine {

// What a collider is, in its object's local terms (before the object's scale and rotation).
// A capsule stands along local Y; its height includes both caps.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };

  Kind kind = Kind::Box;
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};  // box
  float radius = 0.5f;   // sphere, capsule
  float height = 2.0f;   // capsule

  bool operator==(const ColliderShape&) const = default;
};

}  // namespace engine
