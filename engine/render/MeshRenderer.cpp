/*
 * Holds the material slots and copies a material only when a caller asks for one to change. owned_
 * runs parallel to materials_: false marks a slot as shared, true as this renderer's own.
 * Assigning a shared material clears the flag, so the next material() or materials() call copies
 * again.
 */
#include "engine/render/MeshRenderer.h"

#include <utility>

namespace engine {

MeshRenderer::MeshRenderer(MeshKind kind, std::shared_ptr<Material> material) : mesh_(kind) {
  SkipFrameCallbacks();
  if (material) SetSharedMaterial(std::move(material));
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    owned_.push_back(false);
    return;
  }
  materials_.front() = std::move(material);
  owned_.front() = false;
}

std::shared_ptr<Material> MeshRenderer::material() {
  if (materials_.empty()) {
    materials_.push_back(std::make_shared<Material>("Default"));
    owned_.push_back(true);
  }
  // An owned slot is returned as it is, so repeated calls give the same object.
  if (!owned_.front()) {
    materials_.front() = materials_.front() ? materials_.front()->Clone() : std::make_shared<Material>("Default");
    owned_.front() = true;
  }
  return materials_.front();
}

// With no slots the result stays empty, whereas material() adds one.
const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i) {
    if (owned_[i]) continue;
    materials_[i] = materials_[i] ? materials_[i]->Clone() : std::make_shared<Material>("Default");
    owned_[i] = true;
  }
  return materials_;
}

}  // namespace engine
