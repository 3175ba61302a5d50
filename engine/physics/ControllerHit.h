#pragma once

#include <glm/vec3.hpp>

namespace engine {

class CharacterController;
class Collider;
class GameObject;

// One solid collider a CharacterController::Move ran into, as told to OnControllerColliderHit
// of every component of the controller's object. Pointers are valid for the current frame.
struct ControllerHit {
  CharacterController* controller = nullptr;
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;  // the hit collider's object
  glm::vec3 point{0.0f};             // where the capsule touched it, world space
  glm::vec3 normal{0.0f};            // the surface normal there, pointing back at the capsule
  glm::vec3 moveDirection{0.0f};     // the direction of the Move (unit length)
  float moveLength = 0.0f;           // the length of the Move's displacement
};

}  // namespace engine
