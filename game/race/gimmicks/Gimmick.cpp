/*
 * Sets up one lane's gimmick and shields its start from passing rivals. Init records the owner,
 * applies the ground and lane colours, listens to the sensor and then initialises the triggers
 * found among the children. When a rival enters the sensor, the start collider goes off and a
 * routine turns it on again. The collected triggers are kept so that they can be hidden together
 * later.
 */
#include "game/race/gimmicks/Gimmick.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Wait.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"
#include "game/data/entity/BgEntity.h"
#include "game/race/character/NPCCharacterPresenter.h"
#include "game/race/gimmicks/IGimmickTrigger.h"
#include "game/race/gimmicks/TriggerEnterRelay.h"
#include "game/util/ZorvDebug.h"

// A missing marker gives 0, so a caller can't tell it from a gimmick without length.
float Gimmick::Length() const {
  if (!Start || !End) return 0.0f;
  return End->transform()->position().z - Start->transform()->position().z;
}

void Gimmick::Init(int32_t playerId, int32_t fieldNum, const BgEntity& bgEntity) {
  PlayerId = playerId;
  FieldNum = fieldNum;
  const std::string groundPath = std::string(ResourcesData::MaterialPath) + "/" + bgEntity.Name;
  // A missing ground material is logged by the loader; the template's own ground stays.
  if (auto ground = ZorvResource::LoadMaterial(groundPath, ZorvResource::LoadType::BuildIn); ground && _ground) {
    _ground->SetSharedMaterial(std::move(ground));
  }
  PaintWithOwnerColor(Start.get());
  _startCollider = Start ? Start->GetComponent<engine::Collider>() : nullptr;
  ListenToHideStartSensor();
  // Cleared first so that a repeated Init doesn't list a trigger twice.
  _triggers.clear();
  for (IGimmickTrigger* trigger : GetComponentsInChildren<IGimmickTrigger>()) {
    _triggers.emplace_back(trigger);
    // Triggers are initialised last, so they can already read PlayerId, FieldNum and
    // StartCollider(). A subclass that calls this Init first does its own setup after them.
    trigger->Init(*this);
  }
}

void Gimmick::HideGimmickTrigger() {
  for (const auto& trigger : _triggers) {
    if (trigger) trigger->Hide();
  }
}

engine::Routine Gimmick::EnabledStartCollider() {
  co_await engine::Wait::Seconds(1.0);
  // Tested again after the wait, since the collider may be gone by then.
  if (_startCollider) _startCollider->SetEnabled(true);
}

void Gimmick::ListenToHideStartSensor() {
  if (!_hideStartSenser) return;
  engine::GameObject* sensor = _hideStartSenser->gameObject();
  // An existing relay is reused, so one sensor object doesn't collect several.
  auto* relay = sensor->GetComponent<TriggerEnterRelay>();
  if (!relay) relay = sensor->AddComponent<TriggerEnterRelay>();
  relay->OnEnter().Subscribe([this](engine::Collider* other) { OnHideStartSensorEntered(*other); }).AddTo(this);
}

// A rival of any lane coming up to the start: the start marker stops reacting for a second, so
// that a rival drifting across lanes is not caught by a start that is not its own.
void Gimmick::OnHideStartSensorEntered(engine::Collider& other) {
  // Anything without an NPCCharacterPresenter, the user's character included, leaves the start
  // collider as it is.
  if (!other.gameObject()->GetComponent<NPCCharacterPresenter>()) return;
  if (!_startCollider) return;
  _startCollider->SetEnabled(false);
  StartRoutine(EnabledStartCollider());
}

std::shared_ptr<engine::Material> Gimmick::OwnerColor() const {
  // Player 2 reads _colors[1]. Player 0 would wrap to a huge index, and the check below rejects it
  // along with ids beyond the list.
  const auto index = static_cast<size_t>(PlayerId - 1);
  if (PlayerId < 1 || index >= _colors.size()) {
    ZorvDebug::LogError("Gimmick: no lane colour for player " + std::to_string(PlayerId) + " on " + name());
    return nullptr;
  }
  return _colors[index];
}

void Gimmick::PaintWithOwnerColor(engine::GameObject* object) const {
  if (object) PaintWithOwnerColor(object->GetComponent<engine::MeshRenderer>());
}

void Gimmick::PaintWithOwnerColor(engine::MeshRenderer* renderer) const {
  if (!renderer) return;
  // Without a lane colour the renderer keeps the material it has.
  if (auto color = OwnerColor()) renderer->SetSharedMaterial(std::move(color));
}
