/*
 * Maps each mesh kind to a fixed name; a value outside the enumerators, such as one from a cast,
 * gives "Unknown".
 */
#include "engine/render/MeshKind.h"

namespace engine {

const char* MeshKindName(MeshKind kind) {
  switch (kind) {
    case MeshKind::Box: return "Box";
    case MeshKind::Sphere: return "Sphere";
    case MeshKind::Capsule: return "Capsule";
    case MeshKind::Cylinder: return "Cylinder";
    case MeshKind::Plane: return "Plane";
    case MeshKind::CharacterBody: return "CharacterBody";
  }
  return "Unknown";
}

}  // namespace engine
