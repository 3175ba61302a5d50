#pragma once

#include <glm/vec2.hpp>

// Moves a character through its character controller while it is in one gimmick kind.
// prec is the presenter's speed factor for this step (1, or less for a slowed rival).
class IMoveState {
 public:
  virtual ~IMoveState() = default;
  virtual void ChangeState() = 0;
  virtual void Drag(glm::vec2 direction, float prec) = 0;
  virtual void Tap(bool isTap) = 0;
};
