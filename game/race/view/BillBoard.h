#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

// Keeps its object facing the way the main camera looks (name labels, markers).
class BillBoard : public engine::Component {
 protected:
  void Update() override;

 private:
  glm::vec3 _vec{0.0f, 0.0f, 1.0f};
};
