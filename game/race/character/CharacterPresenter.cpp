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
#include "game/race/RaceParam.h"
#include "game/race/character/CharacterCollider.h"
#include "game/race/item/DropItem.h"
#include "game/race/item/Item.h"
#include "game/race/state/BreakWallAnimatorState.h"
#include "game/race/state/BreakWallMoveState.h"
#include "game/race/state/BreakWallTransitionState.h"
#include "game/race/state/CollectAnimatorState.h"
#include "game/race/state/CollectMoveState.h"
#include "game/race/state/CollectTransitionState.h"
#include "game/race/state/DanceAnimatorState.h"
#include "game/race/state/DanceMoveState.h"
#include "game/race/state/DanceTransitionState.h"
#include "game/race/state/FallDownAnimatorState.h"
#include "game/race/state/FallDownMoveState.h"
#include "game/race/state/FallDownTransitionState.h"
#include "game/race/state/PushWallAnimatorState.h"
#include "game/race/state/PushWallMoveState.h"
#include "game/race/state/PushWallTransitionState.h"
#include "game/race/state/RunAnimatorState.h"
#include "game/race/state/RunMoveState.h"
#include "game/race/state/RunTransitionState.h"
#include "game/race/state/SwimAnimatorState.h"
#include "game/race/state/SwimMoveState.h"
#include "game/race/state/SwimTransitionState.h"
#include "game/race/state/TricycleAnimatorState.h"
#include "game/race/state/TricycleMoveState.h"
#include "game/race/state/TricycleTransitionState.h"
#include "game/race/state/VegetableAnimatorState.h"
#include "game/race/state/VegetableMoveState.h"
#include "game/race/state/VegetableTransitionState.h"
#include "game/race/state/WeightAnimatorState.h"
#include "game/race/state/WeightMoveState.h"
#include "game/race/state/WeightTransitionState.h"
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

int32_t UserStageNum() {
  const auto player = Service::Player();
  return player ? player->CurrentStageNum() : 0;
}

}  // namespace

void CharacterPresenter::Init(int32_t playerId, int32_t skinId, IInGamePresenter* inGamePresenter,
                              std::shared_ptr<const RaceEventChannel> raceEvents) {
  raceEvents_ = std::move(raceEvents);
  startTime = engine::Time::time();
  Model = std::make_shared<CharacterModel>(playerId);
  Model->Init(CharacterModelParameters::FromService());
  Bind();
  BuildStates();
  // The model already holds Collect: this only points it at the Collect states.
  Model->SetState(GimmickType::Collect);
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

void CharacterPresenter::BuildStates() {
  auto* controller = GetComponent<engine::CharacterController>();
  const float moveSpeed = RaceParam::Float("move_speed");
  engine::GameObject& self = *gameObject();
  CharacterModel& model = *Model;

  model.SetAnimatorStates(GimmickType::Collect, self.AddComponent<CollectAnimatorState>());
  model.SetAnimatorStates(GimmickType::Swim, self.AddComponent<SwimAnimatorState>());
  model.SetAnimatorStates(GimmickType::PushWall, self.AddComponent<PushWallAnimatorState>());
  model.SetAnimatorStates(GimmickType::Run, self.AddComponent<RunAnimatorState>());
  model.SetAnimatorStates(GimmickType::Tricycle, self.AddComponent<TricycleAnimatorState>());
  model.SetAnimatorStates(GimmickType::Weight, self.AddComponent<WeightAnimatorState>());
  model.SetAnimatorStates(GimmickType::Vegetable, self.AddComponent<VegetableAnimatorState>());
  model.SetAnimatorStates(GimmickType::FallDown, self.AddComponent<FallDownAnimatorState>());
  model.SetAnimatorStates(GimmickType::Dance, self.AddComponent<DanceAnimatorState>());
  model.SetAnimatorStates(GimmickType::BreakWall, self.AddComponent<BreakWallAnimatorState>());

  model.SetMoveStates(GimmickType::Collect, self.AddComponent<CollectMoveState>(controller, moveSpeed));
  model.SetMoveStates(GimmickType::Swim, self.AddComponent<SwimMoveState>(controller, RaceParam::Float("swim_speed"),
                                                                          RaceParam::Float("swim_advantage_speed"),
                                                                          Model));
  model.SetMoveStates(GimmickType::PushWall,
                      self.AddComponent<PushWallMoveState>(controller, RaceParam::Float("push_wall_speed")));
  model.SetMoveStates(GimmickType::Run, self.AddComponent<RunMoveState>(controller, moveSpeed));
  model.SetMoveStates(GimmickType::Tricycle,
                      self.AddComponent<TricycleMoveState>(controller, RaceParam::Float("tricycle_speed")));
  model.SetMoveStates(GimmickType::Weight, self.AddComponent<WeightMoveState>());
  model.SetMoveStates(GimmickType::Vegetable, self.AddComponent<VegetableMoveState>());
  model.SetMoveStates(GimmickType::FallDown, self.AddComponent<FallDownMoveState>());
  model.SetMoveStates(GimmickType::Dance, self.AddComponent<DanceMoveState>(Model));
  model.SetMoveStates(GimmickType::BreakWall, self.AddComponent<BreakWallMoveState>(controller, moveSpeed));

  auto add = [&](GimmickType type, std::unique_ptr<ITransitionState> state) {
    model.SetTransitionStates(type, state.get());
    transitionStates_.push_back(std::move(state));
  };
  add(GimmickType::Collect, std::make_unique<CollectTransitionState>(Model));
  add(GimmickType::Swim, std::make_unique<SwimTransitionState>(Model));
  add(GimmickType::PushWall, std::make_unique<PushWallTransitionState>(Model));
  add(GimmickType::Run, std::make_unique<RunTransitionState>(Model));
  add(GimmickType::Tricycle, std::make_unique<TricycleTransitionState>(Model));
  add(GimmickType::Weight, std::make_unique<WeightTransitionState>(Model));
  add(GimmickType::Vegetable, std::make_unique<VegetableTransitionState>(Model));
  add(GimmickType::FallDown,
      std::make_unique<FallDownTransitionState>(Model, RaceParam::Float("character_get_up_time")));
  add(GimmickType::Dance, std::make_unique<DanceTransitionState>(Model));
  add(GimmickType::BreakWall, std::make_unique<BreakWallTransitionState>(Model));
}

void CharacterPresenter::Bind() {
  engine::Observable::EveryFixedUpdate().Subscribe([this](int64_t) { DriveStep(); }).AddTo(this);
  Model->CurrentState.SkipLatestValueOnSubscribe()
      .Subscribe([this](GimmickType kind) { EnterState(kind); })
      .AddTo(this);
  Model->FieldNumReactiveProperty().Subscribe([this](int32_t fieldNum) { ShowFieldItems(fieldNum); }).AddTo(this);
}

// One physics step of a living character that may move: the steering goes to the current
// states (each looked up afresh, as a step may change the state), then the furthest Z is kept.
void CharacterPresenter::DriveStep() {
  CharacterModel& model = *Model;
  if (model.IsDeath() || !model.IsMove || !model.NowAnimatorState) return;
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
  std::vector<Item*> own;
  for (Item* item : Item::All()) {
    if (item->PlayerId == Model->PlayerId && item->gameObject()->activeInHierarchy()) own.push_back(item);
  }
  for (Item* item : own) {
    if (item->FieldNum == fieldNum - 1) item->gameObject()->SetActive(false);
    if (item->FieldNum == fieldNum) item->ShowItem();
  }
}

float CharacterPresenter::SpeedFactor(int32_t playerId, int32_t currentStageNum) {
  if (playerId != 2 || currentStageNum < 1 || currentStageNum > 3) return 1.0f;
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
  Model->DropItems.clear();
  Model->DropItemFactory = nullptr;
  const auto prefab =
      ZorvResource::LoadGameObject(std::string(ResourcesData::ItemPath) + "/DropItem", ZorvResource::LoadType::BuildIn);
  if (!prefab) return;
  const std::optional<SkinEntity> skin = UserItemSkin();
  const engine::Ref<engine::GameObject> character = gameObject();
  Model->DropItemFactory = [prefab, skin, character](engine::Transform* parent) -> engine::GameObject* {
    if (!parent && !character) return nullptr;
    engine::GameObject* made = engine::Object::Instantiate(*prefab, parent ? parent : character->transform());
    if (character) made->transform()->SetPosition(character->transform()->position());
    made->SetActive(false);
    if (auto* dropItem = made->GetComponent<DropItem>()) dropItem->Init(skin);
    return made;
  };
  for (int32_t i = 0; i < Model->MaxStockItemCount; ++i) Model->DropItems.emplace_back(Model->DropItemFactory(transform()));
}

void CharacterPresenter::Update() {
  if (!Model || !Model->IsUser() || !isStartTimer) return;
  const float now = engine::Time::time();
  if (now - startTime >= waiteTime && !isCanMaxPower) {
    isCanMaxPower = true;
    startTime = now;
  }
}
