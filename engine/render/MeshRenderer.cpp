/*
 * Holds what is needed to draw a shape: its materials, and its world matrix and bounds, cached
 * until the transform's placement stamp changes. Materials start out shared; the non-const
 * accessors replace them with private copies on first use, and a flag per slot remembers which are
 * already private.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"

namespace engine {
namespace {

std::vector<MeshRenderer*>& Renderers() {
  static std::vector<MeshRenderer*> renderers;
  return renderers;
}

}  // namespace

MeshRenderer::MeshRenderer(MeshKind kind, std::shared_ptr<Material> material) : mesh_(kind) {
  SkipFrameCallbacks();
  if (material) SetSharedMaterial(std::move(material));
  Renderers().push_back(this);
}

MeshRenderer::~MeshRenderer() {
  // Renderers mostly go in the order they came (a field with its items), so look from the back.
  auto& renderers = Renderers();
  const auto found = std::find(renderers.rbegin(), renderers.rend(), this);
  // A reverse iterator's base() points one element past the one it refers to, so it is advanced
  // first to erase the right entry.
  if (found != renderers.rend()) renderers.erase(std::next(found).base());
}

const std::vector<MeshRenderer*>& MeshRenderer::Listed() { return Renderers(); }

void MeshRenderer::Place() const {
  const Transform* place = transform();
  const uint64_t stamp = place->placementStamp();
  // Zero means nothing is cached yet. SetMesh also resets to it, because the bounds depend on the
  // shape even when the transform hasn't moved.
  if (stamp == placedAt_ && placedAt_ != 0) return;
  placedAt_ = stamp;
  world_ = place->localToWorldMatrix();
  worldBounds_ = BoundingBox::OfMesh(mesh_).Transformed(world_);
}

const glm::mat4& MeshRenderer::worldMatrix() const {
  Place();
  return world_;
}

const BoundingBox& MeshRenderer::worldBounds() const {
  Place();
  return worldBounds_;
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  // The flags must stay the same length as the materials, since both are indexed together.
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
  // Only the first slot changes; a character body's second material stays. Clearing the flag makes
  // the next material() call copy again, not alter the shared one.
  materials_.front() = std::move(material);
  owned_.front() = false;
}

std::shared_ptr<Material> MeshRenderer::material() {
  if (materials_.empty()) {
    materials_.push_back(std::make_shared<Material>("Default"));
    owned_.push_back(true);
  }
  if (!owned_.front()) {
    materials_.front() = materials_.front() ? materials_.front()->Clone() : std::make_shared<Material>("Default");
    owned_.front() = true;
  }
  return materials_.front();
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i) {
    // Slots already copied are kept, so pointers handed out earlier by material() still refer to
    // what is drawn.
    if (owned_[i]) continue;
    materials_[i] = materials_[i] ? materials_[i]->Clone() : std::make_shared<Material>("Default");
    owned_[i] = true;
  }
  return materials_;
}

}  // namespace engine
