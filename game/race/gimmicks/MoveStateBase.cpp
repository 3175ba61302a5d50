/*
 * Turns steering or the current facing into one physics step of controller movement. SteerStep
 * adds gravity and can turn the character, while ForwardStep does neither.
 */
#include "game/race/gimmicks/MoveStateBase.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"

float MoveStateBase::StepSeconds() { return engine::Time::fixedDeltaTime(); }

void MoveStateBase::FaceRotation(const glm::vec3& degrees) { transform()->SetEulerAngles(degrees); }

void MoveStateBase::SteerStep(engine::CharacterController& controller, glm::vec2 direction, float speed, float gravity,
                              float percent) {
  engine::Transform& self = *transform();
  const glm::vec3 facing = self.forward();
  glm::vec3 walk(0.0f);
  // Zero steering is excluded because LookAt would get the character's own position as its target.
  // In the air there is no walking, only sinking.
  if (controller.isGrounded() && glm::length(direction) > 0.0f) {
    self.LookAt(self.position() + glm::vec3(direction.x * speed, 0.0f, direction.y * speed));
    walk = facing;
  }
  const float dt = StepSeconds();
  // Percent scales the walk but not gravity: at 9.8 and a 0.02 s step, the character sinks 0.196
  // units however slowed it is.
  controller.Move(
      {walk.x * speed * dt * percent, walk.y * speed * dt * percent - gravity * dt, walk.z * speed * dt * percent});
}

void MoveStateBase::ForwardStep(engine::CharacterController& controller, float speed) {
  controller.Move(transform()->forward() * speed * StepSeconds());
}
