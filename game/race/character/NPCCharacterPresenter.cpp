#include "game/race/character/NPCCharacterPresenter.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"
#include "game/race/character/CharacterCollider.h"
#include "game/race/gimmicks/ITransitionState.h"
#include "game/race/gimmicks/collect/CollectMoveState.h"
#include "game/race/gimmicks/run/RunMoveState.h"
#include "game/race/input/NPCInput.h"
#include "game/race/view/CharacterView.h"

namespace {
// The slots of a body's materials that show the rival's lane colour: the outfit and the belt and
// shoes, so a rival reads as its lane at a glance and never as the user in the same skin.
constexpr size_t kOutfitMaterialSlot = 0;
constexpr size_t kLaneMaterialSlot = 2;
}  // namespace

void NPCCharacterPresenter::Init(int32_t playerId, int32_t skinId, const NPCEntity& npcEntity,
                                 std::shared_ptr<const RaceEventChannel> raceEvents) {
  _npcEntity = npcEntity;
  CharacterPresenter::Init(playerId, skinId, nullptr, std::move(raceEvents));
  _input = gameObject()->AddComponent<NPCInput>();
  _input->Init(*Model, npcEntity);
  ApplyLaneMaterial(playerId);
  Model->SetItemRate(npcEntity.GetItemRate);
  ApplyRecordSpeeds();
}

void NPCCharacterPresenter::ApplyLaneMaterial(int32_t playerId) {
  const auto material = ZorvResource::LoadMaterial(
      std::string(ResourcesData::MaterialPath) + "/NPC" + std::to_string(playerId), ZorvResource::LoadType::BuildIn);
  auto* body = GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
  if (!material || !body) return;
  // A body with fewer slots gets the lane slot added rather than losing the colour.
  auto materials = body->sharedMaterials();
  if (materials.size() <= kLaneMaterialSlot) materials.resize(kLaneMaterialSlot + 1);
  materials[kOutfitMaterialSlot] = material;
  materials[kLaneMaterialSlot] = material;
  body->SetSharedMaterials(std::move(materials));
}

// The rival walks and runs at its record's speed; the gimmick speeds stay the parameters'.
void NPCCharacterPresenter::ApplyRecordSpeeds() {
  if (auto* collect = GetComponent<CollectMoveState>()) collect->SetCollectSpeed(_npcEntity.MoveSpeed);
  if (auto* run = GetComponent<RunMoveState>()) run->SetSpeed(_npcEntity.MoveSpeed);
}

void NPCCharacterPresenter::Bind() {
  CharacterPresenter::Bind();
  Model->ItemCountReactiveProperty().Skip(1).Subscribe([this](int32_t count) { OnItemCount(count); }).AddTo(this);
  Model->IsClearReactiveProperty()
      .Where([](bool clear) { return clear; })
      .Subscribe([this](bool) {
        if (_collider && _collider->collider()) _collider->collider()->SetEnabled(false);
        Publish(RaceEvent::NPCClear);
      })
      .AddTo(this);
}

// A rival never keeps more than its cap: a count above it is put back to the cap at once, and
// that change is the one the body and the state hear. Rivals never vibrate.
void NPCCharacterPresenter::OnItemCount(int32_t count) {
  if (count > _npcEntity.OverItemCount) {
    Model->SetItemCount(_npcEntity.OverItemCount);
    return;
  }
  if (_view) _view->ChangeBodySize(count, Model->CurrentState.Value());
  if (Model->NowTransitionState) Model->NowTransitionState->Item(count);
}

void NPCCharacterPresenter::SetTargets(std::vector<engine::GameObject*> targets) {
  if (_input) _input->SetTargets(targets);
}
