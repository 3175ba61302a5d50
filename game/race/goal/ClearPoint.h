#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

// A group of spectators by the course: each sways at its own pace, and all of them stand up when
// a character passes through the group's trigger.
class ClearPoint : public engine::Behaviour {
 public:
  // Set in the template.
  std::vector<engine::Ref<engine::Animator>> _charaAnimators;

  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void Start() override;
};
