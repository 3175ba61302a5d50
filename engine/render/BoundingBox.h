#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/MeshKind.h"

namespace engine {

// A box along the axes that holds a shape: its centre and its half size along each axis.
struct BoundingBox {
  glm::vec3 centre{0.0f};
  glm::vec3 reach{0.0f};

  // Around a unit shape of this kind (see MeshKind); a character body's holds it in any pose
  // (lying, swimming, arms up), feet at the origin.
  static BoundingBox OfMesh(MeshKind kind);
  // The box around this one once moved, turned and scaled by `world`.
  BoundingBox Transformed(const glm::mat4& world) const;
};

}  // namespace engine
