#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKind.h"

namespace engine {

// Draws one of the engine's shapes at its object's transform with its materials. Data only: the
// front-end reads it each frame. A primitive uses its first material; a character body its
// first (outfit) and second (skin).
//
//   auto* wall = object->AddComponent<engine::MeshRenderer>(engine::MeshKind::Box, wallMaterial);
//   wall->material()->SetAlpha(0.5f);   // this wall only: the shared material is left alone
class MeshRenderer : public Behaviour {
 public:
  explicit MeshRenderer(MeshKind kind = MeshKind::Box, std::shared_ptr<Material> material = nullptr);

  MeshKind mesh() const { return mesh_; }
  void SetMesh(MeshKind kind) { mesh_ = kind; }

  // The shared materials, as assigned.
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);

  // This renderer's own copy of its first material, made on first use (a plain white one when it
  // had none); later changes to it show on this renderer only.
  std::shared_ptr<Material> material();
  // Own copies of all materials, made on first use.
  const std::vector<std::shared_ptr<Material>>& materials();

  // A blob shadow on the ground: left out while shadows are off (RenderSettings::Quality).
  bool isShadow() const { return isShadow_; }
  void SetIsShadow(bool shadow) { isShadow_ = shadow; }

 private:
  MeshKind mesh_;
  bool isShadow_ = false;
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;
};

}  // namespace engine
