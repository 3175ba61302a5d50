#pragma once

namespace engine {

// The shapes the renderer can draw. Sizes are those of a unit primitive, centred on the origin:
// a 1 x 1 x 1 box, a sphere of diameter 1, a capsule and a cylinder of diameter 1 and height 2
// (along Y), a 10 x 10 plane on XZ facing +Y. A character body is built from the body's
// blend-shape weight and posed from its animator's current state.
enum class MeshKind { Box, Sphere, Capsule, Cylinder, Plane, CharacterBody };

const char* MeshKindName(MeshKind kind);

}  // namespace engine
