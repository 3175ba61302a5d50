#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "game/race/GimmickType.h"
#include "game/race/character/CharacterModelParameters.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class IAnimatorState;
class IMoveState;
class ITransitionState;

// How a character's gimmick state last changed: one value per operation of the model that
// changes it (Direct for SetState itself, which tests and tools use to place a character).
enum class StateChange {
  Direct,
  StartInCollect,
  EnterGimmick,
  TurnBack,
  LeaveGimmick,
  RunOn,
  FallDown,
  GetUp,
  DanceAtGoal,
};

// The race state of one character, the user's (PlayerId 1) or a rival's (2, 3, ... in creation
// order): its items (its power), steering, field, gimmick state and flags. A plain object the
// presenter creates and keeps for the stage; the states, triggers, collider, inputs and the
// in-game flow change it, the presenter and the view react to its reactive values.
//
//   auto model = std::make_shared<CharacterModel>(2);
//   model->Init(CharacterModelParameters::FromService());
//   model->ItemCountReactiveProperty().Subscribe([](int32_t n) { ... });
//   model->SetItemCount(model->ItemCount() + 1);   // clamped to 0 .. MaxStockItemCount
//   model->EnterGimmick(GimmickType::Swim);         // entry actions run only on a change
class CharacterModel {
 public:
  // Holds no items until Init gives it its stock limit (MaxStockItemCount 0).
  explicit CharacterModel(int32_t playerId);
  CharacterModel(const CharacterModel&) = delete;
  CharacterModel& operator=(const CharacterModel&) = delete;

  // Takes the stage's tuning numbers; called once, before the character races.
  void Init(const CharacterModelParameters& parameters);

  // Read-only streams; each first delivers the value held now.
  engine::IObservable<int32_t> ItemCountReactiveProperty() const;
  engine::IObservable<glm::vec2> DirectionReactiveProperty() const;
  engine::IObservable<bool> IsTapReactiveProperty() const;
  engine::IObservable<bool> IsClearReactiveProperty() const;
  engine::IObservable<bool> IsDeathReactiveProperty() const;
  engine::IObservable<int32_t> FieldNumReactiveProperty() const;
  engine::IObservable<float> MaxZPositionReactiveProperty() const;

  int32_t ItemCount() const { return _itemCountReactiveProperty.Value(); }
  glm::vec2 Direction() const { return _directionReactiveProperty.Value(); }
  bool IsTap() const { return _isTapReactiveProperty.Value(); }
  bool IsClear() const { return _isClearReactiveProperty.Value(); }
  bool IsDeath() const { return _isDeathReactiveProperty.Value(); }
  int32_t FieldNum() const { return _fieldNumReactiveProperty.Value(); }
  float MaxZ() const { return _maxZPositionReactiveProperty.Value(); }
  bool IsUser() const { return PlayerId == 1; }

  // Stores the count clamped to 0 .. MaxStockItemCount. Callers pass the current count plus or
  // minus an amount; the clamp absorbs overdrafts and overflows.
  void SetItemCount(int32_t count);
  void SetDirection(glm::vec2 direction);
  void SetTap(bool isTap);
  void SetFieldNum(int32_t fieldNum);
  // The new furthest Z; the presenter only ever raises it.
  void SetPosZ(float positionZ);
  // One-way flags for the rest of the stage.
  void SetClear();
  void SetDeath();
  void SetMove(bool move) { IsMove = move; }
  void SetItemRate(float rate) { GetItemRate = rate; }

  // Register the state objects of one kind; a second entry for a kind throws
  // std::invalid_argument. The model refers to them, the character owns them.
  void SetAnimatorStates(GimmickType type, IAnimatorState* state);
  void SetMoveStates(GimmickType type, IMoveState* state);
  void SetTransitionStates(GimmickType type, ITransitionState* state);

  // The race changes a character's gimmick state only through these operations; each one goes
  // through the one switch below and is remembered as LastStateChange.
  // The set-up: points at the Collect states the character starts in (no entry action runs).
  void StartInCollect();
  // A trigger takes the character on (Swim, Tricycle, PushWall, Vegetable, Weight, BreakWall).
  void EnterGimmick(GimmickType gimmick);
  // Back to free running because a gimmick refused it: too few items, or a lift that failed.
  void TurnBack();
  // Back to free running with a gimmick done: let go, run out of items, past its end, or the
  // user's character at the end of a gimmick's routine.
  void LeaveGimmick();
  // Run straight on: a rival into its own gimmick's start, or on after pulling, lifting, punching.
  void RunOn();
  // Knocked down by a stronger character.
  void FallDown();
  // Up again after lying down for the get-up time: free running.
  void GetUp();
  // Dancing at the goal.
  void DanceAtGoal();
  StateChange LastStateChange() const { return _lastStateChange; }

  // The one switch: points the Now* states at the kind's objects, then switches CurrentState.
  // Subscribers hear only a real change, and they already see the new state objects. A kind
  // without states (WallLifting, or a set-up that is not finished) throws std::out_of_range and
  // changes nothing. Called directly it records StateChange::Direct.
  void SetState(GimmickType type);

  // A free drop item from the pool, activated. When every pooled one is in use, a new one is made
  // as a child of parent (with DropItemFactory), appended to the pool and returned; null without
  // a factory.
  engine::GameObject* GetDropItem(engine::Transform* parent);

  engine::ReactiveProperty<GimmickType> CurrentState{GimmickType::Collect};
  std::map<GimmickType, IAnimatorState*> AnimatorStates;
  std::map<GimmickType, IMoveState*> MoveStates;
  std::map<GimmickType, ITransitionState*> TransitionStates;
  IAnimatorState* NowAnimatorState = nullptr;
  IMoveState* NowMoveState = nullptr;
  ITransitionState* NowTransitionState = nullptr;
  int32_t PlayerId;
  int32_t MaxStockItemCount = 0;
  // The character moves, animates and takes taps only while this is true.
  bool IsMove = false;
  // The drop items the character scatters when it falls down (the presenter fills it).
  std::vector<engine::Ref<engine::GameObject>> DropItems;
  // Makes one more drop item like the pooled ones, under parent; set with the pool.
  std::function<engine::GameObject*(engine::Transform* parent)> DropItemFactory;
  // The name of the deadly object the character ran into, once it is dead.
  std::string DeathCause;
  // Chance, 0 to 1, that a picked-up item adds to the count.
  float GetItemRate = 1.0f;

 private:
  engine::ReactiveProperty<int32_t> _itemCountReactiveProperty{0};
  engine::ReactiveProperty<glm::vec2> _directionReactiveProperty{glm::vec2(0.0f)};
  engine::ReactiveProperty<bool> _isTapReactiveProperty{false};
  engine::ReactiveProperty<bool> _isClearReactiveProperty{false};
  engine::ReactiveProperty<bool> _isDeathReactiveProperty{false};
  engine::ReactiveProperty<int32_t> _fieldNumReactiveProperty{1};
  engine::ReactiveProperty<float> _maxZPositionReactiveProperty{0.0f};
  StateChange _lastStateChange = StateChange::Direct;

  void Switch(GimmickType type, StateChange change);
};
