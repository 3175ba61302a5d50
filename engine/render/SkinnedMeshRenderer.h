#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace engine {

// A character body whose shape follows blend-shape weights (0..100 each). The procedural body
// has one shape, "Slim": 100 is slim, lower weights make it fuller and more muscular. Its pose
// comes from the nearest IBodyPoseSource on its object or above it (the animator).
//
//   auto* body = model->AddComponent<engine::SkinnedMeshRenderer>();
//   body->SetBlendShapeWeight(0, 100 - muscle * items);
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  static constexpr const char* SlimShape = "Slim";

  explicit SkinnedMeshRenderer(std::vector<std::string> blendShapeNames = {SlimShape}, float initialWeight = 100.0f);

  int blendShapeCount() const { return static_cast<int>(names_.size()); }
  // -1 when the mesh has no shape of that name.
  int GetBlendShapeIndex(std::string_view name) const;
  const std::string& GetBlendShapeName(int index) const;
  // A weight of a shape the mesh does not have reads 0; setting one does nothing (as a mesh
  // without that shape would show nothing different).
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);
  void SetBlendShapeWeight(std::string_view name, float weight);

 private:
  std::vector<std::string> names_;
  std::vector<float> weights_;
};

}  // namespace engine
