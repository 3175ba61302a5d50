/*
 * Aims the object one unit along the main camera's forward direction, parallel to the view rather
 * than at the camera.
 */
#include "game/race/view/BillBoard.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void BillBoard::Update() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  _vec = glm::normalize(camera->transform()->forward());
  transform()->LookAt(transform()->position() + _vec);
}
