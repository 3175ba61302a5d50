/*
 * Extends the base character presenter with what only the player's character does. Init adds a
 * PlayerInput component and hands it the model; Bind then subscribes to the model's item count,
 * clear and death properties and polls the mouse button on every update. Changes in the model flow
 * out to the view, the current transition state, vibration and race events, while presses flow in
 * to the three current states. Init has to run before Bind, because the subscriptions read Model.
 */
#include "game/race/character/PlayerCharacterPresenter.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/reactive/Observable.h"
#include "game/race/character/CharacterCollider.h"
#include "game/race/gimmicks/IAnimatorState.h"
#include "game/race/gimmicks/IMoveState.h"
#include "game/race/gimmicks/ITransitionState.h"
#include "game/race/input/PlayerInput.h"
#include "game/race/view/CharacterView.h"
#include "game/util/ZorvVibrateManager.h"

void PlayerCharacterPresenter::Init(int32_t playerId, int32_t skinId, IInGamePresenter* inGamePresenter,
                                    std::shared_ptr<const RaceEventChannel> raceEvents) {
  CharacterPresenter::Init(playerId, skinId, inGamePresenter, std::move(raceEvents));
  _input = gameObject()->AddComponent<PlayerInput>();
  _input->Init(Model);
}

void PlayerCharacterPresenter::Bind() {
  CharacterPresenter::Bind();
  // Skip(1) drops the first count delivered, so only later changes resize the body, reach the
  // transition state or vibrate.
  Model->ItemCountReactiveProperty()
      .Skip(1)
      .Subscribe([this](int32_t count) {
        if (_view) _view->ChangeBodySize(count, Model->CurrentState.Value());
        if (Model->NowTransitionState) Model->NowTransitionState->Item(count);
        if (!Model->IsUser()) return;
        if (auto* vibrate = ZorvVibrateManager::Instance()) vibrate->PlayVibrate(VibrateType::Medium);
      })
      .AddTo(this);
  // Only true passes the filter, so a false value publishes nothing. The collider goes off before
  // Finish is published, so listeners already find it disabled.
  Model->IsClearReactiveProperty()
      .Where([](bool clear) { return clear; })
      .Subscribe([this](bool) {
        if (_collider && _collider->collider()) _collider->collider()->SetEnabled(false);
        Publish(RaceEvent::Finish);
      })
      .AddTo(this);
  Model->IsDeathReactiveProperty()
      .Where([](bool death) { return death; })
      .Subscribe([this](bool) { Publish(RaceEvent::GameOver); })
      .AddTo(this);
  engine::Observable::EveryUpdate().Subscribe([this](int64_t) { PollTaps(); }).AddTo(this);
}

// A press and a release in the same frame give Tap(true), then Tap(false). The states are looked
// up for every call: a release may end the state (the tricycle, the wall) on its last call.
void PlayerCharacterPresenter::PollTaps() {
  CharacterModel& model = *Model;
  // Only the animator state is tested for null, so the three current states must be set together.
  if (model.IsClear() || model.IsDeath() || !model.IsMove || !model.NowAnimatorState) return;
  // The transition state comes last because it may switch the character to another kind. Called
  // earlier, it would make the move state looked up next belong to the new kind, and the old one
  // would miss its release.
  auto tap = [&model](bool isTap) {
    model.NowAnimatorState->Tap(isTap);
    model.NowMoveState->Tap(isTap);
    model.NowTransitionState->Tap(isTap);
  };
  if (engine::Input::GetMouseButtonDown(0)) tap(true);
  if (engine::Input::GetMouseButtonUp(0)) tap(false);
}
