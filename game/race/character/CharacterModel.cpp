/*
 * Holds a character's race values in reactive properties and moves its gimmick state by swapping
 * three registered state pointers together. The stream getters hand out read-only views, so
 * changes to those values pass through the setters. The states of a kind must be registered before
 * the first switch to it. The named operations all funnel into Switch, which raises the kind last.
 * Drop items come from a pool that grows on demand.
 */
#include "game/race/character/CharacterModel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"

namespace {

template <class State>
void AddOnce(std::map<GimmickType, State*>& states, GimmickType type, State* state, const char* what) {
  // emplace leaves an existing entry alone, so after the throw the first registration is still in
  // force.
  if (!states.emplace(type, state).second) {
    throw std::invalid_argument(std::string(what) + " of " + std::string(GimmickTypeName(type)) + " is already set");
  }
}

template <class State>
State* StateOf(const std::map<GimmickType, State*>& states, GimmickType type, const char* what) {
  const auto found = states.find(type);
  // A missing kind is reported here instead of handing Switch a null state that would fail later,
  // in the middle of a step.
  if (found == states.end()) {
    throw std::out_of_range(std::string("no ") + what + " for " + std::string(GimmickTypeName(type)));
  }
  return found->second;
}

}  // namespace

CharacterModel::CharacterModel(int32_t playerId) : PlayerId(playerId) {}

void CharacterModel::Init(const CharacterModelParameters& parameters) {
  // The limit acts on later SetItemCount calls; a count already held is not clamped again here.
  MaxStockItemCount = parameters.maxStockItemCount;
}

engine::IObservable<int32_t> CharacterModel::ItemCountReactiveProperty() const {
  return _itemCountReactiveProperty.AsObservable();
}
engine::IObservable<glm::vec2> CharacterModel::DirectionReactiveProperty() const {
  return _directionReactiveProperty.AsObservable();
}
engine::IObservable<bool> CharacterModel::IsTapReactiveProperty() const {
  return _isTapReactiveProperty.AsObservable();
}
engine::IObservable<bool> CharacterModel::IsClearReactiveProperty() const {
  return _isClearReactiveProperty.AsObservable();
}
engine::IObservable<bool> CharacterModel::IsDeathReactiveProperty() const {
  return _isDeathReactiveProperty.AsObservable();
}
engine::IObservable<int32_t> CharacterModel::FieldNumReactiveProperty() const {
  return _fieldNumReactiveProperty.AsObservable();
}
engine::IObservable<float> CharacterModel::MaxZPositionReactiveProperty() const {
  return _maxZPositionReactiveProperty.AsObservable();
}

void CharacterModel::SetItemCount(int32_t count) {
  // A negative limit counts as 0, which keeps the range valid. With a limit of 20, a count of 23
  // is stored as 20 and -4 as 0; before Init the limit is 0, so any count becomes 0.
  _itemCountReactiveProperty.SetValue(std::min(std::max(count, 0), std::max(MaxStockItemCount, 0)));
}

void CharacterModel::SetDirection(glm::vec2 direction) { _directionReactiveProperty.SetValue(direction); }
void CharacterModel::SetTap(bool isTap) { _isTapReactiveProperty.SetValue(isTap); }
void CharacterModel::SetFieldNum(int32_t fieldNum) { _fieldNumReactiveProperty.SetValue(fieldNum); }
void CharacterModel::SetPosZ(float positionZ) { _maxZPositionReactiveProperty.SetValue(positionZ); }
void CharacterModel::SetClear() { _isClearReactiveProperty.SetValue(true); }
void CharacterModel::SetDeath() { _isDeathReactiveProperty.SetValue(true); }

void CharacterModel::SetAnimatorStates(GimmickType type, IAnimatorState* state) {
  AddOnce(AnimatorStates, type, state, "animator state");
}
void CharacterModel::SetMoveStates(GimmickType type, IMoveState* state) {
  AddOnce(MoveStates, type, state, "move state");
}
void CharacterModel::SetTransitionStates(GimmickType type, ITransitionState* state) {
  AddOnce(TransitionStates, type, state, "transition state");
}

// StartInCollect, TurnBack, LeaveGimmick and GetUp all lead to Collect; afterwards the recorded
// StateChange is what tells them apart.
void CharacterModel::StartInCollect() { Switch(GimmickType::Collect, StateChange::StartInCollect); }
void CharacterModel::EnterGimmick(GimmickType gimmick) { Switch(gimmick, StateChange::EnterGimmick); }
void CharacterModel::TurnBack() { Switch(GimmickType::Collect, StateChange::TurnBack); }
void CharacterModel::LeaveGimmick() { Switch(GimmickType::Collect, StateChange::LeaveGimmick); }
void CharacterModel::RunOn() { Switch(GimmickType::Run, StateChange::RunOn); }
void CharacterModel::FallDown() { Switch(GimmickType::FallDown, StateChange::FallDown); }
void CharacterModel::GetUp() { Switch(GimmickType::Collect, StateChange::GetUp); }
void CharacterModel::DanceAtGoal() { Switch(GimmickType::Dance, StateChange::DanceAtGoal); }
void CharacterModel::SetState(GimmickType type) { Switch(type, StateChange::Direct); }

void CharacterModel::Switch(GimmickType type, StateChange change) {
  // Looked up before anything changes, so a kind without states leaves the character as it was.
  IAnimatorState* animator = StateOf(AnimatorStates, type, "animator state");
  IMoveState* move = StateOf(MoveStates, type, "move state");
  ITransitionState* transition = StateOf(TransitionStates, type, "transition state");
  NowAnimatorState = animator;
  NowMoveState = move;
  NowTransitionState = transition;
  // Set before the value is raised, so a subscriber asking for LastStateChange sees the cause of
  // the change it is hearing. It is also updated when the kind stays the same and subscribers hear
  // nothing.
  _lastStateChange = change;
  CurrentState.SetValue(type);
}

engine::GameObject* CharacterModel::GetDropItem(engine::Transform* parent) {
  for (const auto& pooled : DropItems) {
    engine::GameObject* object = pooled.get();
    // An item is free when its own active flag is off, so whoever is done with one must deactivate
    // it to return it to the pool. Empty references are passed over.
    if (object && !object->activeSelf()) {
      object->SetActive(true);
      return object;
    }
  }
  if (!DropItemFactory) return nullptr;
  engine::GameObject* made = DropItemFactory(parent);
  if (!made) return nullptr;
  made->SetActive(true);
  // Pooled while already active, so the next call skips it until it is switched off.
  DropItems.emplace_back(made);
  return made;
}
