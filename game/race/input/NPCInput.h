#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "game/data/entity/NPCEntity.h"

namespace engine {
class GameObject;
}
class CharacterModel;

// Steers a rival while it runs free (Collect): every "move_time_span" seconds it heads for the
// nearest of its own items on its current field while it wants more items, and for the start of
// its next gimmick once it has enough.
//
//   input->Init(model, npcEntity);      // draws the item target, starts the steering timer
//   input->SetTargets(startObjects);    // the starts of the rival's gimmicks, in field order
class NPCInput : public engine::Behaviour {
 public:
  NPCInput();

  void Init(CharacterModel& model, const NPCEntity& npcEntity);
  void Bind();
  // From the rival to where it should walk, or (0, 0, 0) when there is nowhere to go.
  glm::vec3 GetCollectDirection() const;
  static glm::vec3 GetDirectionToTarget(const glm::vec3& pos, const glm::vec3& targetPos);
  void SetMaxItemCount(int32_t count) { MaxItemCount = count; }
  void ResetItemCount() { MaxItemCount = _defalutMaxCount; }
  void SetTargets(const std::vector<engine::GameObject*>& targets);

  // Below it the rival collects; at or above it, it heads for its gimmick.
  int32_t MaxItemCount = 0;

  // The rival's own item target, drawn once at set-up.
  int32_t DefaultMaxCount() const { return _defalutMaxCount; }

 private:
  void Steer();
  glm::vec3 DirectionToNearestOwnItem() const;
  glm::vec3 DirectionToGimmickStart() const;
  bool IsPastItsLastGimmick() const;

  CharacterModel* _model = nullptr;
  int32_t _defalutMaxCount = 0;
  std::vector<engine::Ref<engine::GameObject>> _targets;
  NPCEntity _npcEntity;
  engine::Disposable _timer;
};
