/*
 * Stores blend-shape weights in a list parallel to the shape names, so one index serves both, and
 * out-of-range indexes are tolerated on reads and writes.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <utility>

namespace engine {

// weights_ is sized from names_ because the parameter has already been moved from, so names_ must
// stay declared before it.
SkinnedMeshRenderer::SkinnedMeshRenderer(std::vector<std::string> blendShapeNames, float initialWeight)
    : MeshRenderer(MeshKind::CharacterBody),
      names_(std::move(blendShapeNames)),
      weights_(names_.size(), initialWeight) {
  MarkSkinned();
}

int SkinnedMeshRenderer::GetBlendShapeIndex(std::string_view name) const {
  for (size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

const std::string& SkinnedMeshRenderer::GetBlendShapeName(int index) const {
  // A reference is returned, so the empty fallback has to outlive the call.
  static const std::string none;
  return index >= 0 && index < blendShapeCount() ? names_[static_cast<size_t>(index)] : none;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  return index >= 0 && index < blendShapeCount() ? weights_[static_cast<size_t>(index)] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index >= 0 && index < blendShapeCount()) weights_[static_cast<size_t>(index)] = weight;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(std::string_view name, float weight) {
  // An unknown name becomes -1, which the index overload ignores.
  SetBlendShapeWeight(GetBlendShapeIndex(name), weight);
}

}  // namespace engine
