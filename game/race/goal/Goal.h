#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/RaceEvent.h"

namespace engine {
class Collider;
class GameObject;
class VirtualCamera;
}  // namespace engine
class BaseChallenge;
class IGoal;
class RaceEventChannel;

// The goal line. The first character through its trigger is cleared (its presenter then tells
// the race "Finish" or "NPCClear"). A rival dances. The user's character dances and the stage is
// cleared at once ("Clear") on a stage without a goal gimmick; otherwise it walks to the
// challenge point and the goal camera takes over ("ChallengeStart"). When the in-game flow is
// done with the challenge it starts GoalGimmickStartAsync: the challenge's items fly into the
// character, or the lost ones are taken, and the goal gimmick grades it.
class Goal : public engine::Behaviour {
 public:
  // Set in the goal's template.
  engine::Ref<engine::GameObject> _challengePos;
  engine::Ref<engine::VirtualCamera> _camera;

  // Either may be null. The goal tells the race's events on raceEvents and hands the channel on
  // to the goal gimmick and the challenge.
  void Init(IGoal* goalGimmick, BaseChallenge* challenge, std::shared_ptr<const RaceEventChannel> raceEvents);

  void OnTriggerEnter(engine::Collider& other) override;

  engine::Routine SetMoveChallengePoint();
  void ChallageStart();
  void GoalGimmickStart();
  engine::Routine GoalGimmickStartAsync();

  // Null once the goal gimmick is gone.
  IGoal* goalGimmick() const { return goalGimmickOwner_ ? _goalGimmick : nullptr; }
  BaseChallenge* challenge() const { return _challenge.get(); }
  engine::GameObject* character() const { return _character.get(); }

  // Seconds an item of the shower flies, and the pause before the next.
  static constexpr float kShowerFlightSeconds = 0.35f;
  static constexpr float kWaitBeforeShower = 0.75f;
  static constexpr float kWaitBeforeJudge = 0.5f;
  static constexpr int kGoalCameraPriority = 11;

 private:
  void Publish(RaceEvent event) const;
  // Where the shower starts: the challenge, or the challenge point when the stage has none.
  glm::vec3 ShowerOrigin() const;

  IGoal* _goalGimmick = nullptr;
  // The component behind _goalGimmick, so a destroyed one is never called.
  engine::Ref<engine::Component> goalGimmickOwner_;
  engine::Ref<BaseChallenge> _challenge;
  engine::Ref<engine::GameObject> _character;
  std::shared_ptr<const RaceEventChannel> raceEvents_;
};
