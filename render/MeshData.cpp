/*
 * Grows an indexed triangle list: AddVertex returns the index that AddTriangle takes, with no
 * merging or range check.
 */
#include "render/MeshData.h"

namespace render {

std::uint32_t MeshData::AddVertex(glm::vec3 position, glm::vec3 normal) {
  vertices.push_back({position, normal});
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
}

}  // namespace render
