#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "game/race/gimmicks/IMoveState.h"

namespace engine {
class CharacterController;
}
struct CharacterStateSetup;

// Base of the move states: a component on the character. Every call does nothing unless a state
// overrides it. The helpers move the character through its controller by one physics step.
class MoveStateBase : public engine::Behaviour, public IMoveState {
 public:
  // Constant sinking speed, in units per second, of the free-running states.
  static constexpr float kGravity = 9.8f;

  void ChangeState() override {}
  void Drag(glm::vec2 /*direction*/, float /*prec*/) override {}
  void Tap(bool /*isTap*/) override {}

 protected:
  // Turns the character to the world rotation of these Euler angles, in degrees.
  void FaceRotation(const glm::vec3& degrees);
  // Free running: a grounded character with steering turns toward it and walks along its facing
  // from before the turn (so a new heading shows one step later) at speed x percent; gravity
  // pulls at `gravity` units per second whatever it does.
  void SteerStep(engine::CharacterController& controller, glm::vec2 direction, float speed, float gravity,
                 float percent);
  // Straight along the facing, no gravity, no steering.
  void ForwardStep(engine::CharacterController& controller, float speed);
  // The length of one physics step.
  static float StepSeconds();
};
