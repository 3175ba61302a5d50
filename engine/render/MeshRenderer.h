#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/BoundingBox.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKind.h"

namespace engine {

// Draws one of the engine's shapes at its object's transform with its materials. Data only: the
// front-end reads it each frame. A primitive uses its first material; a character body its
// first (outfit) and second (skin).
//
//   auto* wall = object->AddComponent<engine::MeshRenderer>(engine::MeshKind::Box, wallMaterial);
//   wall->material()->SetAlpha(0.5f);   // this wall only: the shared material is left alone
//
// Renderers keep themselves on a list from construction to destruction, so the front-end looks
// at the renderers only, not at every object of the scene.
class MeshRenderer : public Behaviour {
 public:
  explicit MeshRenderer(MeshKind kind = MeshKind::Box, std::shared_ptr<Material> material = nullptr);
  ~MeshRenderer() override;
  MeshRenderer(const MeshRenderer&) = delete;
  MeshRenderer& operator=(const MeshRenderer&) = delete;

  // Every renderer that exists (of every runtime, active or not), character bodies included.
  static const std::vector<MeshRenderer*>& Listed();

  MeshKind mesh() const { return mesh_; }
  void SetMesh(MeshKind kind) {
    mesh_ = kind;
    placedAt_ = 0;
  }
  // A SkinnedMeshRenderer.
  bool isSkinned() const { return isSkinned_; }

  // Where the shape is in the world, and the box that holds it there: worked out again only
  // after the object or one of its parents moved.
  const glm::mat4& worldMatrix() const;
  const BoundingBox& worldBounds() const;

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

 protected:
  void MarkSkinned() { isSkinned_ = true; }

 private:
  void Place() const;

  MeshKind mesh_;
  bool isSkinned_ = false;
  mutable uint64_t placedAt_ = 0;  // the placement stamp the world matrix was worked out at
  mutable glm::mat4 world_{1.0f};
  mutable BoundingBox worldBounds_;
  bool isShadow_ = false;
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;
};

}  // namespace engine
