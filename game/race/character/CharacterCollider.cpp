#include "game/race/character/CharacterCollider.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ControllerHit.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Random.h"
#include "game/race/RaceEventChannel.h"
#include "game/race/character/CharacterModel.h"
#include "game/race/character/CharacterPresenter.h"
#include "game/race/character/IInGamePresenter.h"
#include "game/race/gimmicks/Gimmick.h"
#include "game/race/gimmicks/GimmickStateTable.h"
#include "game/race/gimmicks/IGimmickTrigger.h"
#include "game/race/item/DropItem.h"
#include "game/race/item/Item.h"
#include "game/race/view/CharacterView.h"
#include "game/util/ZorvVibrateManager.h"

namespace {

void Vibrate(VibrateType type) {
  if (auto* vibrate = ZorvVibrateManager::Instance()) vibrate->PlayVibrate(type);
}

engine::GameObject& RootOf(engine::GameObject& object) {
  engine::Transform* root = object.transform();
  while (root->parent()) root = root->parent();
  return *root->gameObject();
}

}  // namespace

void CharacterCollider::Init(std::shared_ptr<CharacterModel> model, IInGamePresenter* presenter,
                             std::shared_ptr<const RaceEventChannel> raceEvents) {
  _model = std::move(model);
  inGamePresenter = presenter;
  raceEvents_ = std::move(raceEvents);
  _collider = GetComponent<engine::Collider>();
}

void CharacterCollider::SetColliderActive(GimmickType type) {
  const GimmickStateRow* row = GimmickStateTable::Find(type);
  const bool reachable = !row || row->collider == ColliderProfile::Reachable;
  // A character that has reached the goal stays out of reach, also once it starts dancing.
  if (_collider) _collider->SetEnabled(reachable && !(_model && _model->IsClear()));
}

void CharacterCollider::OnTriggerEnter(engine::Collider& other) {
  if (!_model || !_collider || !_collider->enabled()) return;
  engine::GameObject& object = *other.gameObject();
  if (LoseToStrongerCharacter(object)) return;
  if (PassOwnGimmickEnd(object)) return;
  EnterGimmickStartAsUser(object);
  if (EnterGimmickStartAsRival(object)) return;
  if (object.CompareTag("Death")) {
    if (!_model->IsDeath()) _model->DeathCause = object.name();
    _model->SetDeath();
    return;
  }
  if (object.CompareTag("Key")) {
    TakeKey(object);
    return;
  }
  if (object.CompareTag("Item")) {
    Collect(object);
    return;
  }
  if (auto* trigger = object.GetComponent<IGimmickTrigger>()) trigger->Launch(*gameObject(), *_model);
}

void CharacterCollider::OnTriggerStay(engine::Collider& other) {
  if (!_model || !_collider || !_collider->enabled()) return;
  engine::GameObject& object = *other.gameObject();
  if (object.CompareTag("Item")) {
    CollectComeBack(object);
    return;
  }
  if (auto* trigger = object.GetComponent<IGimmickTrigger>()) trigger->Execution(*gameObject(), *_model);
}

void CharacterCollider::OnControllerColliderHit(const engine::ControllerHit& hit) {
  if (!_model || !hit.gameObject) return;
  if (_model->IsUser() && hit.gameObject->layer() == engine::LayerMask::NameToLayer("PlayerBlocker")) {
    if (auto* self = GetComponent<CharacterPresenter>(); self && self->View()) self->View()->Bump(hit.point);
    return;
  }
  if (!hit.gameObject->CompareTag("Death")) return;
  if (!_model->IsDeath()) _model->DeathCause = hit.gameObject->name();
  _model->SetDeath();
}

// The weaker of two characters that touch falls down and scatters what it held; equal counts
// change nothing, and the stronger one does nothing in its own callback.
bool CharacterCollider::LoseToStrongerCharacter(engine::GameObject& other) {
  if (!other.CompareTag("Character")) return false;
  const auto* rival = other.GetComponent<CharacterPresenter>();
  if (!rival || !rival->Model || rival->Model->ItemCount() <= _model->ItemCount()) return false;
  if (_model->IsUser() || rival->Model->IsUser()) Vibrate(VibrateType::Heavy);
  // Entering FallDown scatters the items and switches the collider off (the presenter).
  _model->FallDown();
  _model->SetItemCount(0);
  return true;
}

bool CharacterCollider::PassOwnGimmickEnd(engine::GameObject& other) {
  if (!other.CompareTag("End")) return false;
  Gimmick* gimmick = OwnGimmickAtRoot(other);
  if (!gimmick) return true;
  _model->SetFieldNum(_model->FieldNum() + 1);
  _model->LeaveGimmick();
  other.SetActive(false);  // each end counts once
  gimmick->HideGimmickTrigger();
  if (_model->IsUser() && inGamePresenter) inGamePresenter->ShowMaxPowerPopup();
  return true;
}

void CharacterCollider::EnterGimmickStartAsUser(engine::GameObject& other) {
  if (!other.CompareTag("Start") || !_model->IsUser()) return;
  if (OwnGimmickAtRoot(other) && inGamePresenter) inGamePresenter->HideMaxPowerPopup();
}

// A rival with something to spend runs straight into its own gimmick.
bool CharacterCollider::EnterGimmickStartAsRival(engine::GameObject& other) {
  if (!other.CompareTag("Start") || _model->IsUser()) return false;
  if (!OwnGimmickAtRoot(other) || _model->ItemCount() < 1) return false;
  _model->RunOn();
  return true;
}

void CharacterCollider::TakeKey(engine::GameObject& key) {
  key.SetActive(false);
  if (_model->IsUser() && raceEvents_) raceEvents_->Publish(RaceEvent::Key);
}

// Drop items can be taken by anyone; field items only by their owner, while available. A full
// character takes nothing and the item stays where it is.
void CharacterCollider::Collect(engine::GameObject& other) {
  const bool hasRoom = _model->ItemCount() < _model->MaxStockItemCount;
  if (auto* dropItem = other.GetComponentInParent<DropItem>()) {
    if (!hasRoom) return;
    dropItem->GetItem(*transform());
    CountPickedUpItem();
    return;
  }
  auto* item = other.GetComponentInParent<Item>();
  if (!item || item->PlayerId != _model->PlayerId || item->IsUsed || !hasRoom) return;
  item->SetUsed(*gameObject());
  CountPickedUpItem();
}

// A field item that comes back (or gets room to be taken) while its owner stands on its spot is
// taken then: the owner never has to step off and on again, and a rival waiting on the spot is
// never held there for good. Drop items are taken on entry only: their collider goes off then.
void CharacterCollider::CollectComeBack(engine::GameObject& other) {
  if (other.GetComponentInParent<DropItem>()) return;
  auto* item = other.GetComponentInParent<Item>();
  if (!item || item->PlayerId != _model->PlayerId || item->IsUsed) return;
  if (_model->ItemCount() >= _model->MaxStockItemCount) return;
  item->SetUsed(*gameObject());
  CountPickedUpItem();
}

// A picked-up item counts with the character's pick-up chance: r from 1 to 99, counted when
// r / 100 is at most the rate.
void CharacterCollider::CountPickedUpItem() {
  const int r = engine::Random::Range(1, 100);
  if (static_cast<float>(r) / 100.0f <= _model->GetItemRate) _model->SetItemCount(_model->ItemCount() + 1);
}

Gimmick* CharacterCollider::OwnGimmickAtRoot(engine::GameObject& other) const {
  auto* gimmick = RootOf(other).GetComponent<Gimmick>();
  return gimmick && gimmick->PlayerId == _model->PlayerId ? gimmick : nullptr;
}
