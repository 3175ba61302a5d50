#include "game/skin/SkinTurntable.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void SkinTurntable::Update() {
  const float turn = glm::radians(degreesPerSecond * engine::Time::deltaTime());
  engine::Transform* stand = transform();
  stand->SetLocalRotation(glm::angleAxis(turn, glm::vec3(0.0f, 1.0f, 0.0f)) * stand->localRotation());
}
