#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/race/GimmickType.h"

namespace engine {
class Collider;
class GameObject;
struct ControllerHit;
}  // namespace engine

class CharacterModel;
class Gimmick;
class IInGamePresenter;
class RaceEventChannel;

// Where a character meets the world, through the physics callbacks of its object:
//   trigger enter  a stronger character knocks it down; its own gimmick's end moves it to the next
//                  field; a gimmick's start (rivals run in); death; keys; items and drop items;
//                  otherwise a gimmick trigger's Launch;
//   trigger stay   a gimmick trigger's Execution, every physics step of the overlap;
//   controller hit a deadly object; the user's bump into a rival's blocker.
// Nothing reaches it while its collider is off (in FallDown, and after the goal).
class CharacterCollider : public engine::Component {
 public:
  CharacterCollider() { SkipFrameCallbacks(); }

  // _collider becomes the first collider of the character's object. The user's keys are told on
  // raceEvents.
  void Init(std::shared_ptr<CharacterModel> model, IInGamePresenter* inGamePresenter,
            std::shared_ptr<const RaceEventChannel> raceEvents);
  // The collider follows the kind's collider profile in the state table (off in FallDown), and
  // stays off once the character has reached the goal.
  void SetColliderActive(GimmickType type);

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnControllerColliderHit(const engine::ControllerHit& hit) override;

  engine::Collider* collider() const { return _collider.get(); }

 private:
  bool LoseToStrongerCharacter(engine::GameObject& other);
  bool PassOwnGimmickEnd(engine::GameObject& other);
  void EnterGimmickStartAsUser(engine::GameObject& other);
  bool EnterGimmickStartAsRival(engine::GameObject& other);
  void TakeKey(engine::GameObject& key);
  void Collect(engine::GameObject& other);
  void CollectComeBack(engine::GameObject& other);
  void CountPickedUpItem();
  // This character's own gimmick at the root of other's object, or null.
  Gimmick* OwnGimmickAtRoot(engine::GameObject& other) const;

  std::shared_ptr<CharacterModel> _model;
  engine::Ref<engine::Collider> _collider;
  IInGamePresenter* inGamePresenter = nullptr;
  std::shared_ptr<const RaceEventChannel> raceEvents_;
};
