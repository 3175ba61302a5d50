/*
 * Wires one character's model to its states, view, collider and drop-item pool, then drives it
 * through subscriptions. Each physics step passes the steering to the current animator, move and
 * transition states. A change of kind runs the entry actions and then updates the collider, the
 * marker and, for a fall, the scattered items. Init must come first, since the rest works on the
 * model it creates.
 */
#include "game/race/character/CharacterPresenter.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/reactive/Observable.h"
#include "game/core/ResourcesData.h"
#include "game/core/Service.h"
#include "game/core/ZorvResource.h"
#include "game/data/entity/SkinEntity.h"
#include "game/race/RaceEventChannel.h"
#include "game/race/character/CharacterCollider.h"
#include "game/race/gimmicks/GimmickStateTable.h"
#include "game/race/gimmicks/IAnimatorState.h"
#include "game/race/gimmicks/IMoveState.h"
#include "game/race/item/DropItem.h"
#include "game/race/item/Item.h"
#include "game/race/view/CharacterView.h"
#include "game/services/PlayerService.h"
#include "game/services/SkinService.h"
#include "game/util/ZorvDebug.h"

namespace {

// The skin record of the user's equipped item: every character's drop items wear it.
std::optional<SkinEntity> UserItemSkin() {
  const auto player = Service::Player();
  const auto skins = Service::Skin();
  if (!player || !skins) return std::nullopt;
  return skins->GetSkinEntity(player->PlayerItemId());
}

// Gives 0 without a player service, which SpeedFactor treats as outside the slowed stages.
int32_t UserStageNum() {
  const auto player = Service::Player();
  return player ? player->CurrentStageNum() : 0;
}

}  // namespace

// The order matters: Bind and BuildStates need the model, StartInCollect needs the registered
// states, and CreateDropItems needs the stock limit from the model's Init. Bind is virtual, so a
// subclass's subscriptions also start here, before the collider exists; their handlers have to
// test for it.
void CharacterPresenter::Init(int32_t playerId, int32_t skinId, IInGamePresenter* inGamePresenter,
                              std::shared_ptr<const RaceEventChannel> raceEvents) {
  raceEvents_ = std::move(raceEvents);
  startTime = engine::Time::time();
  Model = std::make_shared<CharacterModel>(playerId);
  Model->Init(CharacterModelParameters::FromService());
  Bind();
  BuildStates();
  // The model already holds Collect: this only points it at the Collect states.
  Model->StartInCollect();
  if (!_view) _view = GetComponentInChildren<CharacterView>(true);
  if (_view) {
    _view->Init(skinId, Model);
  } else {
    ZorvDebug::LogError("No CharacterView under " + gameObject()->name());
  }
  _collider = gameObject()->AddComponent<CharacterCollider>();
  _collider->Init(Model, inGamePresenter, raceEvents_);
  CreateDropItems();
}

void CharacterPresenter::Publish(RaceEvent event) const {
  if (raceEvents_) raceEvents_->Publish(event);
}

// Row by row from the state table: every animator state first, then every move state, then every
// transition state, so the character's components keep one order.
void CharacterPresenter::BuildStates() {
  const CharacterStateSetup setup{*gameObject(), GetComponent<engine::CharacterController>(), Model};
  CharacterModel& model = *Model;
  const auto rows = GimmickStateTable::Rows();
  for (const GimmickStateRow& row : rows) model.SetAnimatorStates(row.kind, row.addAnimatorState(setup));
  for (const GimmickStateRow& row : rows) model.SetMoveStates(row.kind, row.addMoveState(setup));
  for (const GimmickStateRow& row : rows) {
    // The vector owns the state and the model gets a plain pointer. That pointer stays valid when
    // the vector grows, because the unique_ptrs move and the states do not.
    transitionStates_.push_back(row.makeTransitionState(setup));
    model.SetTransitionStates(row.kind, transitionStates_.back().get());
  }
}

void CharacterPresenter::Bind() {
  engine::Observable::EveryFixedUpdate().Subscribe([this](int64_t) { DriveStep(); }).AddTo(this);
  // The held value is skipped because EnterState would otherwise run during Bind, before
  // BuildStates, and dereference state pointers that are still null.
  Model->CurrentState.SkipLatestValueOnSubscribe()
      .Subscribe([this](GimmickType kind) { EnterState(kind); })
      .AddTo(this);
  // Nothing is skipped here: the current field arrives at once, so its items are handled during
  // Init.
  Model->FieldNumReactiveProperty().Subscribe([this](int32_t fieldNum) { ShowFieldItems(fieldNum); }).AddTo(this);
}

// One physics step of a living character that may move: the steering goes to the current
// states (each looked up afresh, as a step may change the state), then the furthest Z is kept.
void CharacterPresenter::DriveStep() {
  CharacterModel& model = *Model;
  // Testing one pointer covers all three, since the model's switch sets them together.
  if (model.IsDeath() || !model.IsMove || !model.NowAnimatorState) return;
  // Read once, so all three states get the same steering within a step.
  const glm::vec2 direction = model.Direction();
  model.NowAnimatorState->Drag(direction);
  model.NowMoveState->Drag(direction, SpeedFactor(model.PlayerId, UserStageNum()));
  model.NowTransitionState->Drag(direction);
  const float z = transform()->position().z;
  if (z > model.MaxZ()) model.SetPosZ(z);
}

void CharacterPresenter::EnterState(GimmickType kind) {
  Model->NowAnimatorState->ChangeState();
  Model->NowMoveState->ChangeState();
  if (_collider) _collider->SetColliderActive(kind);
  if (_view) _view->SetMarker(kind);
  DropItems(kind);
}

// The character sees the items of its current field only: those of the field it left go, those
// of the new one come back.
void CharacterPresenter::ShowFieldItems(int32_t fieldNum) {
  // Gathered first, so switching items cannot disturb the walk over Item::All(). Items inactive in
  // the hierarchy are left out.
  std::vector<Item*> own;
  for (Item* item : Item::All()) {
    if (item->PlayerId == Model->PlayerId && item->gameObject()->activeInHierarchy()) own.push_back(item);
  }
  for (Item* item : own) {
    // The field left is taken to be the one before, so this relies on fields advancing by one: on
    // entering field 3, the items of field 2 go, those of field 3 are shown and the others stay as
    // they are.
    if (item->FieldNum == fieldNum - 1) item->gameObject()->SetActive(false);
    if (item->FieldNum == fieldNum) item->ShowItem();
  }
}

float CharacterPresenter::SpeedFactor(int32_t playerId, int32_t currentStageNum) {
  if (playerId != 2 || currentStageNum < 1 || currentStageNum > 3) return 1.0f;
  // In stage 2 this gives 0.5 + 0.1 * 2 = 0.7.
  return 0.5f + 0.1f * static_cast<float>(currentStageNum);
}

void CharacterPresenter::SetName(const std::string& /*name*/) {}

void CharacterPresenter::CreateTempSkin(const SkinEntity& skin) {
  if (_view) _view->GenerateTempSkin(skin);
}

void CharacterPresenter::DropItems(GimmickType type) {
  if (type == GimmickType::FallDown && _view) _view->DropItems(Model->ItemCount(), *Model);
}

void CharacterPresenter::CreateDropItems() {
  // Both are reset before the prefab is loaded, so without a prefab the pool is empty and
  // GetDropItem returns null.
  Model->DropItems.clear();
  Model->DropItemFactory = nullptr;
  const auto prefab =
      ZorvResource::LoadGameObject(std::string(ResourcesData::ItemPath) + "/DropItem", ZorvResource::LoadType::BuildIn);
  if (!prefab) return;
  const std::optional<SkinEntity> skin = UserItemSkin();
  // The factory is stored in the shared model, so it captures a reference it can test rather than
  // this.
  const engine::Ref<engine::GameObject> character = gameObject();
  Model->DropItemFactory = [prefab, skin, character](engine::Transform* parent) -> engine::GameObject* {
    if (!parent && !character) return nullptr;
    engine::GameObject* made = engine::Object::Instantiate(*prefab, parent ? parent : character->transform());
    // Placed at the character even when the parent is another object.
    if (character) made->transform()->SetPosition(character->transform()->position());
    // Inactive marks the item as free for GetDropItem.
    made->SetActive(false);
    if (auto* dropItem = made->GetComponent<DropItem>()) dropItem->Init(skin);
    return made;
  };
  for (int32_t i = 0; i < Model->MaxStockItemCount; ++i)
    Model->DropItems.emplace_back(Model->DropItemFactory(transform()));
}

void CharacterPresenter::Update() {
  if (!Model || !Model->IsUser() || !isStartTimer) return;
  const float now = engine::Time::time();
  // The period restarts when the offer is made, not when it is cleared. If it is made at 30 s and
  // cleared at 40 s, the next comes at 60 s; if cleared at 70 s, it comes on the next update,
  // provided the timer runs and startTime is left alone.
  if (now - startTime >= waiteTime && !isCanMaxPower) {
    isCanMaxPower = true;
    startTime = now;
  }
}
