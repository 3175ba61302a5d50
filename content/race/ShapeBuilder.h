#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/render/Color.h"
#include "engine/render/MeshKind.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

// Builds the simple painted shapes the race's templates are made of: a primitive placed by its
// centre and full size under a parent, optionally solid (a box collider as big as the shape) or a
// trigger volume. Sizes are world units for an unscaled parent.
//
//   auto* wall = ShapeBuilder::AddShape(root, "Wall", {0, 1, 4}, {3, 2, 0.5f}, brick);
//   ShapeBuilder::MakeSolid(*wall);
class ShapeBuilder {
 public:
  static std::shared_ptr<engine::Material> MaterialOf(const std::string& name, const engine::Color& color);

  // A shape (a box unless told) from its centre and full size, drawn with `material`.
  static engine::GameObject* AddShape(engine::GameObject& parent, const std::string& name, glm::vec3 centre,
                                      glm::vec3 size, const std::shared_ptr<engine::Material>& material,
                                      engine::MeshKind kind = engine::MeshKind::Box);
  // The same, turned by Euler angles in degrees.
  static engine::GameObject* AddTurnedShape(engine::GameObject& parent, const std::string& name, glm::vec3 centre,
                                            glm::vec3 size, glm::vec3 eulerDegrees,
                                            const std::shared_ptr<engine::Material>& material,
                                            engine::MeshKind kind = engine::MeshKind::Box);
  // An empty object placed under a parent, to hang other shapes on.
  static engine::GameObject* AddGroup(engine::GameObject& parent, const std::string& name,
                                      glm::vec3 position = glm::vec3(0.0f));

  // A solid box from its centre and full size that is not drawn (what shows of it is painted apart).
  static engine::GameObject* AddSolidVolume(engine::GameObject& parent, const std::string& name, glm::vec3 centre,
                                            glm::vec3 size);
  // Gives a shape a box collider that fills its unit box (so it follows the shape's size).
  static void MakeSolid(engine::GameObject& shape);
  // A trigger box of a full size around a centre, on an unscaled object.
  static void AddTriggerBox(engine::GameObject& object, glm::vec3 centre, glm::vec3 size);
};
