/*
 * Checks the geometry of every primitive listed at the end of the file with one parameterised
 * test. Each mesh is built once; its vertices are walked for normals and bounds, then its
 * triangles for index range and winding. A new shape needs only a line with its kind and half
 * sizes.
 */
#include "render/MeshFactory.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace {

using engine::MeshKind;

struct ShapeCase {
  MeshKind kind;
  glm::vec3 extent;  // half size along each axis
};

class MeshFactoryShapes : public ::testing::TestWithParam<ShapeCase> {};

// Every shape: indices in range, unit normals, the documented size, and every triangle wound
// counter-clockwise seen from outside (the renderer culls the other side).
TEST_P(MeshFactoryShapes, IsClosedToTheDocumentedSizeAndFacesOutwards) {
  const ShapeCase c = GetParam();
  const render::MeshData mesh = render::MeshFactory::Build(c.kind);
  ASSERT_FALSE(mesh.indices.empty());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  // The bounds start inside out, so the first vertex replaces both of them.
  glm::vec3 lo(1e9f), hi(-1e9f);
  for (const auto& v : mesh.vertices) {
    EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
  }
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(hi[axis], c.extent[axis], 1e-4f) << "axis " << axis;
    EXPECT_NEAR(lo[axis], -c.extent[axis], 1e-4f) << "axis " << axis;
  }
  int facingOut = 0, facingIn = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    // An ASSERT, because the next lines use these indices to read vertices.
    for (int k = 0; k < 3; ++k) ASSERT_LT(mesh.indices[i + k], mesh.vertices.size());
    const auto& a = mesh.vertices[mesh.indices[i]];
    const auto& b = mesh.vertices[mesh.indices[i + 1]];
    const auto& d = mesh.vertices[mesh.indices[i + 2]];
    // The cross product points to the side from which a, b, d run counter-clockwise. For a =
    // (0,0,0), b = (0,0,1), d = (1,0,0) it is (0,1,0), so that triangle faces up. The sign of its
    // dot product with the summed vertex normals then tells out from in.
    const glm::vec3 faceNormal = glm::cross(b.position - a.position, d.position - a.position);
    if (glm::length(faceNormal) < 1e-7f) continue;  // the sliver triangles at a sphere's poles
    (glm::dot(faceNormal, a.normal + b.normal + d.normal) > 0 ? facingOut : facingIn)++;
  }
  // Guards against a mesh whose triangles were all skipped as slivers, which would pass the next
  // check with nothing tested.
  EXPECT_GT(facingOut, 0);
  EXPECT_EQ(facingIn, 0);
}

// The plane has a half height of 0, so its vertices must all lie at y = 0. The last argument turns
// the mesh kind into the test's name, so the kind names have to be unique and valid in a test
// name.
INSTANTIATE_TEST_SUITE_P(Primitives, MeshFactoryShapes,
                         ::testing::Values(ShapeCase{MeshKind::Box, {0.5f, 0.5f, 0.5f}},
                                           ShapeCase{MeshKind::Sphere, {0.5f, 0.5f, 0.5f}},
                                           ShapeCase{MeshKind::Capsule, {0.5f, 1.0f, 0.5f}},
                                           ShapeCase{MeshKind::Cylinder, {0.5f, 1.0f, 0.5f}},
                                           ShapeCase{MeshKind::Plane, {5.0f, 0.0f, 5.0f}}),
                         [](const auto& info) { return std::string(engine::MeshKindName(info.param.kind)); });

}  // namespace
