#pragma once

#include <glm/vec2.hpp>

// Chooses a character's animation while it is in one gimmick kind.
//   ChangeState  the kind was entered;
//   Drag         every driven physics step, with the steering direction (x: world X, y: world Z);
//   Tap          the user pressed (true) or released (false) the screen; user's character only.
class IAnimatorState {
 public:
  virtual ~IAnimatorState() = default;
  virtual void ChangeState() = 0;
  virtual void Drag(glm::vec2 direction) = 0;
  virtual void Tap(bool isTap) = 0;
};
