/*
 * Carries a character from the goal line to the judging. Contact marks its model as cleared; a
 * rival then just dances, while the user's object is kept in _character and, if there is a goal
 * gimmick, walked to the challenge point. From there the flow waits for calls from outside:
 * ChallageStart launches the challenge, and GoalGimmickStart, which needs the challenge's
 * ItemCount to be set by then, pays out the award and launches the gimmick. The routines read
 * _character again after their waits, since the object may be gone by then.
 */
#include "game/race/goal/Goal.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/VirtualCamera.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/ResourcesData.h"
#include "game/core/Service.h"
#include "game/core/ZorvResource.h"
#include "game/data/entity/SkinEntity.h"
#include "game/race/RaceEventChannel.h"
#include "game/race/RaceParam.h"
#include "game/race/character/CharacterPresenter.h"
#include "game/race/goal/BaseChallenge.h"
#include "game/race/goal/IGoal.h"
#include "game/services/PlayerService.h"
#include "game/services/SkinService.h"
#include "game/util/CountMath.h"

namespace {

engine::Animator* AnimatorOf(engine::GameObject& character) {
  return character.GetComponentInChildren<engine::Animator>();
}

void Play(engine::GameObject& character, const char* state) {
  if (engine::Animator* animator = AnimatorOf(character)) animator->Play(state);
}

// Returns null when a service or the skin entry is missing; the shower then pays its items without
// showing them.
std::shared_ptr<engine::Prefab> UserItemLook() {
  const PlayerService* player = Service::Player().get();
  const SkinService* skins = Service::Skin().get();
  if (!player || !skins) return nullptr;
  const std::optional<SkinEntity> skin = skins->GetSkinEntity(player->PlayerItemId());
  if (!skin) return nullptr;
  return ZorvResource::LoadGameObject(std::string(ResourcesData::SkinPath) + "/" + skin->Name,
                                      ZorvResource::LoadType::BuildIn);
}

}  // namespace

void Goal::Init(IGoal* goalGimmick, BaseChallenge* challenge, std::shared_ptr<const RaceEventChannel> raceEvents) {
  _goalGimmick = goalGimmick;
  // The cast finds the component behind the interface. A gimmick that is not a Component gives
  // null here, and goalGimmick() then reports none even though _goalGimmick is set.
  goalGimmickOwner_ = dynamic_cast<engine::Component*>(goalGimmick);
  _challenge = challenge;
  raceEvents_ = std::move(raceEvents);
  if (goalGimmick) goalGimmick->Init(raceEvents_);
  if (challenge) challenge->Init(raceEvents_);
}

void Goal::Publish(RaceEvent event) const {
  if (raceEvents_) raceEvents_->Publish(event);
}

void Goal::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = *other.gameObject();
  if (!object.CompareTag("Character")) return;
  auto* presenter = object.GetComponent<CharacterPresenter>();
  // A model that is already cleared is ignored, so entering the trigger again starts no second
  // walk and publishes no second Clear.
  if (!presenter || !presenter->Model || presenter->Model->IsClear()) return;
  CharacterModel& model = *presenter->Model;
  // The presenter hears this at once and tells the race who arrived.
  model.SetClear();
  if (!model.IsUser()) {
    model.DanceAtGoal();
    return;
  }
  if (goalGimmick()) {
    _character = &object;
    StartRoutine(SetMoveChallengePoint());
    return;
  }
  model.DanceAtGoal();
  Publish(RaceEvent::Clear);
}

engine::Routine Goal::SetMoveChallengePoint() {
  engine::GameObject* character = _character.get();
  if (!character) co_return;
  Play(*character, "Walk");
  // Without a challenge point the goal's own position is the destination.
  const glm::vec3 point = _challengePos ? _challengePos->transform()->position() : transform()->position();
  engine::tween::Tween walk =
      engine::tween::DOPath(*character->transform(), {point}, RaceParam::Float("challenge_move_speed"))
          .SetEase(engine::tween::Ease::Linear)
          .SetLookAt(0.3f);
  co_await walk.WaitForCompletion();
  // The character may have been destroyed during the walk, so the earlier pointer must not be used
  // any more.
  character = _character.get();
  if (!character) co_return;
  if (_camera) _camera->SetPriority(kGoalCameraPriority);
  if (BaseChallenge* challenge = _challenge.get()) {
    glm::vec3 target = challenge->transform()->position();
    // Aiming at the character's own height keeps the look direction level, so it turns without
    // tilting.
    target.y = character->transform()->position().y;
    character->transform()->LookAt(target);
  }
  Play(*character, "Idle");
  Publish(RaceEvent::ChallengeStart);
}

void Goal::ChallageStart() {
  // Does nothing on a stage without a challenge; GoalGimmickStart can still lead on to the judging
  // there.
  if (BaseChallenge* challenge = _challenge.get()) challenge->Launch();
}

void Goal::GoalGimmickStart() { StartRoutine(GoalGimmickStartAsync()); }

glm::vec3 Goal::ShowerOrigin() const {
  if (const BaseChallenge* challenge = _challenge.get()) return challenge->transform()->position();
  return _challengePos ? _challengePos->transform()->position() : transform()->position();
}

// The goal camera stays on the wheel and the user while the prize flies over; the wheel leaves
// and the camera hands over only when the judge is next.
engine::Routine Goal::GoalGimmickStartAsync() {
  co_await engine::Wait::Seconds(kWaitBeforeShower);
  engine::GameObject* character = _character.get();
  if (!character) co_return;
  auto* presenter = character->GetComponent<CharacterPresenter>();
  if (!presenter || !presenter->Model) co_return;
  const std::shared_ptr<CharacterModel> model = presenter->Model;

  // A stage without a challenge has nothing to shower: the judge grades what the character has.
  const int32_t award = _challenge ? _challenge->ItemCount() : 0;
  const glm::vec3 origin = ShowerOrigin();
  const glm::vec3 body = character->transform()->position();
  // The flight passes over the midpoint at height 3 and ends half a unit above the character's
  // position. From (0, 1, 10) to a body at (2, 0, 6) it goes through (1, 3, 8) to (2, 0.5, 6).
  const std::vector<glm::vec3> path = {{(origin.x + body.x) * 0.5f, 3.0f, (origin.z + body.z) * 0.5f},
                                       body + glm::vec3(0.0f, 0.5f, 0.0f)};
  const std::shared_ptr<engine::Prefab> look = award > 0 ? UserItemLook() : nullptr;
  for (int32_t i = 0; i < award; ++i) {
    // Holds the shared model by value, so the model stays alive for a tween that completes after
    // this routine has ended.
    const auto land = [model] { model->SetItemCount(model->ItemCount() + 1); };
    if (look) {
      engine::GameObject* item = Instantiate(*look, origin, glm::quat(1, 0, 0, 0));
      const engine::Ref<engine::GameObject> flown = item;
      engine::tween::DOPath(*item->transform(), path, kShowerFlightSeconds)
          .SetEase(engine::tween::Ease::Linear)
          .OnComplete([land, flown] {
            land();
            if (flown) flown->SetActive(false);
          });
    }
    // Waiting a whole flight for each item sends them one after another: an award of 3 takes about
    // 1.05 seconds.
    co_await engine::Wait::Seconds(kShowerFlightSeconds);
    // With no look there is no tween to count the item, so it is added here after the same delay.
    if (!look) land();
  }
  character = _character.get();
  if (!character) co_return;
  // A loss is taken in one step, unlike the award, which is counted item by item.
  if (award < 0) {
    Play(*character, "Sad");
    model->SetItemCount(CountMath::AddCapped(model->ItemCount(), award));
  }
  co_await engine::Wait::Seconds(kWaitBeforeJudge);
  if (_camera) _camera->SetPriority(0);
  if (BaseChallenge* challenge = _challenge.get()) challenge->Leave();
  character = _character.get();
  if (!character) co_return;
  if (IGoal* judge = goalGimmick()) {
    judge->Launch(*character);
  } else {
    // The goal gimmick is gone: the stage still ends as cleared rather than waiting forever.
    Publish(RaceEvent::Clear);
  }
}
