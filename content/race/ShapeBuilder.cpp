/*
 * Creates child objects under a given parent and sizes them through their local transform, so
 * later movement or scaling of the parent carries them along. Turned shapes go through the plain
 * shape path and are rotated afterwards; invisible solid volumes are scaled groups given the same
 * collider as any solid shape. Returned pointers are handles to objects added to the parent.
 */
#include "content/race/ShapeBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

// Each call makes a new material, so a caller that wants several shapes to share one must keep the
// returned pointer.
std::shared_ptr<engine::Material> ShapeBuilder::MaterialOf(const std::string& name, const engine::Color& color) {
  return std::make_shared<engine::Material>(name, color);
}

engine::GameObject* ShapeBuilder::AddShape(engine::GameObject& parent, const std::string& name, glm::vec3 centre,
                                           glm::vec3 size, const std::shared_ptr<engine::Material>& material,
                                           engine::MeshKind kind) {
  engine::GameObject* shape = parent.AddChild(name);
  shape->transform()->SetLocalPosition(centre);
  // The unit cylinder and capsule stand 2 high.
  const bool tallUnit = kind == engine::MeshKind::Cylinder || kind == engine::MeshKind::Capsule;
  // Halving y keeps `size` the full size for every kind: a cylinder asked to be 0.42 high gets
  // scale 0.21, and 0.21 times 2 is 0.42.
  shape->transform()->SetLocalScale(tallUnit ? glm::vec3(size.x, size.y / 2.0f, size.z) : size);
  shape->AddComponent<engine::MeshRenderer>(kind, material);
  return shape;
}

engine::GameObject* ShapeBuilder::AddTurnedShape(engine::GameObject& parent, const std::string& name, glm::vec3 centre,
                                                 glm::vec3 size, glm::vec3 eulerDegrees,
                                                 const std::shared_ptr<engine::Material>& material,
                                                 engine::MeshKind kind) {
  engine::GameObject* shape = AddShape(parent, name, centre, size, material, kind);
  // The turn is about the shape's own centre, and `size` is measured along its axes before
  // turning.
  shape->transform()->SetLocalEulerAngles(eulerDegrees);
  return shape;
}

engine::GameObject* ShapeBuilder::AddGroup(engine::GameObject& parent, const std::string& name, glm::vec3 position) {
  engine::GameObject* group = parent.AddChild(name);
  group->transform()->SetLocalPosition(position);
  return group;
}

engine::GameObject* ShapeBuilder::AddSolidVolume(engine::GameObject& parent, const std::string& name, glm::vec3 centre,
                                                 glm::vec3 size) {
  engine::GameObject* volume = AddGroup(parent, name, centre);
  volume->transform()->SetLocalScale(size);
  MakeSolid(*volume);
  return volume;
}

void ShapeBuilder::MakeSolid(engine::GameObject& shape) { shape.AddComponent<engine::BoxCollider>(); }

void ShapeBuilder::AddTriggerBox(engine::GameObject& object, glm::vec3 centre, glm::vec3 size) {
  // The size goes to the collider and not to the transform, so the object's children keep their
  // scale.
  auto* box = object.AddComponent<engine::BoxCollider>(size, centre);
  box->isTrigger = true;
}
