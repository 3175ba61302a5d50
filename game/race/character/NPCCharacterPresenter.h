#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/entity/NPCEntity.h"
#include "game/race/character/CharacterPresenter.h"

namespace engine {
class GameObject;
}
class NPCInput;

// A rival: steered by NPCInput, tuned by its NPCEntity record (pick-up chance, walking speed,
// item cap), coloured with its lane material, and announces its arrival ("NPCClear").
class NPCCharacterPresenter : public CharacterPresenter {
 public:
  void Init(int32_t playerId, int32_t skinId, const NPCEntity& npcEntity,
            std::shared_ptr<const RaceEventChannel> raceEvents);
  void Bind() override;
  // The start objects of the rival's own gimmicks, in field order.
  void SetTargets(std::vector<engine::GameObject*> targets);

  NPCInput* input() const { return _input.get(); }
  const NPCEntity& npcEntity() const { return _npcEntity; }

 private:
  // A rival is always set up with its record.
  using CharacterPresenter::Init;

  void ApplyLaneMaterial(int32_t playerId);
  void ApplyRecordSpeeds();
  void OnItemCount(int32_t count);

  engine::Ref<NPCInput> _input;
  NPCEntity _npcEntity;
};
