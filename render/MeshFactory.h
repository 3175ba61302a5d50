#pragma once

#include "engine/render/MeshKind.h"
#include "render/MeshData.h"

namespace render {

// Builds the unit primitives of engine::MeshKind (sizes as documented there), each round one in
// several levels of detail: 0 is the finest, for shapes large on screen; each level up has
// fewer triangles, for shapes that cover only a few pixels.
class MeshFactory {
 public:
  static constexpr int DetailLevels = 3;

  static MeshData Build(engine::MeshKind kind, int detailLevel = 0);
  // Whether the shape has coarser levels at all (a box and a plane look the same at any size).
  static bool HasDetailLevels(engine::MeshKind kind);

  static MeshData Box();
  static MeshData Sphere(int slices = 24, int stacks = 16);
  static MeshData Capsule(int slices = 20, int capStacks = 8);
  static MeshData Cylinder(int slices = 24);
  static MeshData Plane(int cells = 10);

 private:
  // A sphere of `radius` whose upper and lower halves are pulled apart by `halfGap` along Y:
  // a sphere for halfGap 0, a capsule otherwise.
  static MeshData StretchedSphere(float radius, float halfGap, int slices, int stacks);
  static void AddDisc(MeshData& mesh, float y, float radius, int slices, bool facingUp);
};

}  // namespace render
