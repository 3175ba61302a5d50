/*
 * Generates the primitive shapes as indexed triangles with normals, centred on the origin. Build
 * chooses the shape and looks up how finely to divide it. Sphere and capsule share one generator,
 * and the cylinder closes its side with two discs. Positions are repeated where the normal changes
 * or a ring closes, so neighbouring faces do not always share vertices.
 */
#include "render/MeshFactory.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace render {

namespace {

// Slices and stacks of the round shapes at each level of detail.
constexpr int SphereSlices[MeshFactory::DetailLevels] = {24, 14, 8};
constexpr int SphereStacks[MeshFactory::DetailLevels] = {16, 9, 5};
constexpr int CapsuleSlices[MeshFactory::DetailLevels] = {20, 12, 8};
// Counted for one cap; Capsule doubles it to cover both.
constexpr int CapsuleCapStacks[MeshFactory::DetailLevels] = {8, 4, 2};
constexpr int CylinderSlices[MeshFactory::DetailLevels] = {24, 14, 8};

}  // namespace

// Build ignores the level for these two kinds, so a single mesh serves them at any distance.
bool MeshFactory::HasDetailLevels(engine::MeshKind kind) {
  return kind != engine::MeshKind::Box && kind != engine::MeshKind::Plane;
}

MeshData MeshFactory::Build(engine::MeshKind kind, int detailLevel) {
  // Levels out of range take the nearest one: -1 gives 0, and 7 gives 2, the coarsest.
  const auto level = static_cast<size_t>(std::clamp(detailLevel, 0, DetailLevels - 1));
  switch (kind) {
    case engine::MeshKind::Box: return Box();
    case engine::MeshKind::Sphere: return Sphere(SphereSlices[level], SphereStacks[level]);
    // A body is drawn from its parts; on its own it shows as a capsule.
    case engine::MeshKind::CharacterBody:
    case engine::MeshKind::Capsule: return Capsule(CapsuleSlices[level], CapsuleCapStacks[level]);
    case engine::MeshKind::Cylinder: return Cylinder(CylinderSlices[level]);
    case engine::MeshKind::Plane: return Plane();
  }
  return Box();
}

MeshData MeshFactory::Box() {
  MeshData mesh;
  const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const glm::vec3& n : normals) {
    // Two axes spanning the face, ordered so that u x v = n (counter-clockwise from outside).
    const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, n.y) : glm::vec3(-n.z, 0, n.x);
    // Since u is a unit vector at right angles to n, u x (n x u) gives n back. For n = (0, 1, 0),
    // u is (0, 0, 1) and v is (1, 0, 0).
    const glm::vec3 v = glm::cross(n, u);
    const glm::vec3 centre = n * 0.5f;
    // Each face has its own four corners, so its normal stays flat across it: 24 vertices and 36
    // indices in all.
    const auto a = mesh.AddVertex(centre - u * 0.5f - v * 0.5f, n);
    const auto b = mesh.AddVertex(centre + u * 0.5f - v * 0.5f, n);
    const auto c = mesh.AddVertex(centre + u * 0.5f + v * 0.5f, n);
    const auto d = mesh.AddVertex(centre - u * 0.5f + v * 0.5f, n);
    mesh.AddTriangle(a, b, c);
    mesh.AddTriangle(a, c, d);
  }
  return mesh;
}

// Walks rings from the top pole to the bottom one, moving the upper half up by halfGap and the
// lower half down by it. With a gap, stacks must be even, or no ring falls on the equator to be
// doubled. A capsule with 16 stacks doubles ring 8 and so has 18 rings instead of 17.
MeshData MeshFactory::StretchedSphere(float radius, float halfGap, int slices, int stacks) {
  MeshData mesh;
  // With a gap the equator ring is doubled so the straight middle part gets its own band.
  const bool stretched = halfGap > 0.0f;
  std::vector<std::pair<float, float>> rings;  // (polar angle, y offset)
  for (int i = 0; i <= stacks; ++i) {
    const float theta = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(stacks);
    const bool upper = i * 2 < stacks || (i * 2 == stacks && !stretched);
    rings.emplace_back(theta, upper ? halfGap : -halfGap);
    if (stretched && i * 2 == stacks) {
      rings.back().second = halfGap;
      rings.emplace_back(theta, -halfGap);
    }
  }
  const int columns = slices + 1;
  for (const auto& [theta, yOffset] : rings) {
    // The last vertex of a ring lies where the first does, so the quads below need no wrap-around;
    // that is why a row is slices + 1 long.
    for (int j = 0; j <= slices; ++j) {
      const float phi = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(slices);
      const glm::vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
      mesh.AddVertex(n * radius + glm::vec3(0, yOffset, 0), n);
    }
  }
  for (size_t r = 0; r + 1 < rings.size(); ++r) {
    for (int j = 0; j < slices; ++j) {
      const auto a = static_cast<std::uint32_t>(r * columns + j);
      const auto b = a + 1;
      const auto c = static_cast<std::uint32_t>(a + columns);
      const auto d = c + 1;
      // Here a and b lie on the upper ring, c and d beneath them. At the poles a ring shrinks to a
      // point, so one triangle of each pair has practically no area.
      mesh.AddTriangle(a, b, d);
      mesh.AddTriangle(a, d, c);
    }
  }
  return mesh;
}

MeshData MeshFactory::Sphere(int slices, int stacks) { return StretchedSphere(0.5f, 0.0f, slices, stacks); }

// Caps of radius 0.5 moved by 0.5 each way make the capsule reach from y = -1 to y = 1.
MeshData MeshFactory::Capsule(int slices, int capStacks) { return StretchedSphere(0.5f, 0.5f, slices, capStacks * 2); }

// Adds its own rim vertices instead of reusing the cylinder side's, whose normals point outwards
// rather than along the axis.
void MeshFactory::AddDisc(MeshData& mesh, float y, float radius, int slices, bool facingUp) {
  const glm::vec3 n{0, facingUp ? 1.0f : -1.0f, 0};
  const auto centre = mesh.AddVertex({0, y, 0}, n);
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (int j = 0; j <= slices; ++j) {
    const float phi = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(slices);
    mesh.AddVertex({radius * std::cos(phi), y, radius * std::sin(phi)}, n);
  }
  for (int j = 0; j < slices; ++j) {
    const auto a = first + static_cast<std::uint32_t>(j);
    // The rim runs from +x towards +z, which is clockwise seen from above, so the upward disc
    // takes its rim vertices in reverse.
    if (facingUp) {
      mesh.AddTriangle(centre, a + 1, a);
    } else {
      mesh.AddTriangle(centre, a, a + 1);
    }
  }
}

MeshData MeshFactory::Cylinder(int slices) {
  MeshData mesh;
  const float radius = 0.5f;
  for (int j = 0; j <= slices; ++j) {
    const float phi = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(slices);
    const glm::vec3 n{std::cos(phi), 0, std::sin(phi)};
    mesh.AddVertex(n * radius + glm::vec3(0, 1, 0), n);
    mesh.AddVertex(n * radius + glm::vec3(0, -1, 0), n);
  }
  for (int j = 0; j < slices; ++j) {
    // Top and bottom vertices alternate, so column 3 holds 6 and 7 and the next column 8 and 9.
    const auto top = static_cast<std::uint32_t>(j * 2);
    mesh.AddTriangle(top, top + 2, top + 3);
    mesh.AddTriangle(top, top + 3, top + 1);
  }
  AddDisc(mesh, 1.0f, radius, slices, true);
  AddDisc(mesh, -1.0f, radius, slices, false);
  return mesh;
}

// Spans 10 by 10 units in the XZ plane, facing up. It needs at least one cell, since the positions
// are divided by the count.
MeshData MeshFactory::Plane(int cells) {
  // Split into cells so that lighting and fog, worked out per vertex, follow the surface.
  MeshData mesh;
  const glm::vec3 up{0, 1, 0};
  for (int z = 0; z <= cells; ++z) {
    for (int x = 0; x <= cells; ++x) {
      mesh.AddVertex({-5.0f + 10.0f * static_cast<float>(x) / static_cast<float>(cells), 0.0f,
                      -5.0f + 10.0f * static_cast<float>(z) / static_cast<float>(cells)},
                     up);
    }
  }
  const auto row = static_cast<std::uint32_t>(cells + 1);
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      // Vertices are stored row by row along x. With 10 cells a row holds 11, so the cell at x =
      // 2, z = 1 starts at 13 and its other corners are 14, 24 and 25.
      const auto a = static_cast<std::uint32_t>(z) * row + static_cast<std::uint32_t>(x);
      mesh.AddTriangle(a, a + row, a + row + 1);
      mesh.AddTriangle(a, a + row + 1, a + 1);
    }
  }
  return mesh;
}

}  // namespace render
