#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace render {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
};

// Triangles on the CPU side, counter-clockwise when seen from outside.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;

  std::uint32_t AddVertex(glm::vec3 position, glm::vec3 normal);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
};

}  // namespace render
