#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

// Decides when a character leaves a gimmick kind by itself. Item hears every change of the
// item count, with the new count.
class ITransitionState {
 public:
  virtual ~ITransitionState() = default;
  virtual void Drag(glm::vec2 direction) = 0;
  virtual void Tap(bool isTap) = 0;
  virtual void Item(int32_t count) = 0;
};
