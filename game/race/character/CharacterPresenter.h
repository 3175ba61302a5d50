#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/RaceEvent.h"
#include "game/race/GimmickType.h"
#include "game/race/character/CharacterModel.h"
#include "game/race/gimmicks/ITransitionState.h"

class CharacterCollider;
class CharacterView;
class IInGamePresenter;
class RaceEventChannel;
class SkinEntity;

// Owns one racing character: creates its model, builds and registers its animator, move and
// transition state for every gimmick kind from the state table (GimmickStateTable), and hands
// them the steering direction on every physics step, the taps, the item count, and the entry of
// each new kind. Sets up the view, the collider and the pool of drop items.
//
// The character's object carries a character controller, the CharacterView (in _view, set by
// the template) and an animator in its children. The stage construction calls Init once:
//   auto* presenter = character->GetComponent<PlayerCharacterPresenter>();
//   presenter->Init(1, skinId, inGamePresenter, raceEvents);
class CharacterPresenter : public engine::Behaviour {
 public:
  // Sets up the character (see the .cpp for the steps); inGamePresenter is null for rivals.
  // The character tells the race's events on raceEvents.
  virtual void Init(int32_t playerId, int32_t skinId, IInGamePresenter* inGamePresenter,
                    std::shared_ptr<const RaceEventChannel> raceEvents);
  // Subscribes to the model; called from Init.
  virtual void Bind();

  CharacterView* View() const { return _view.get(); }
  // Names are not shown above characters.
  void SetName(const std::string& name);
  // The skin reward popup lets the user try a skin on the character.
  void CreateTempSkin(const SkinEntity& skin);
  // In FallDown, scatters as many drop items as the character carries; otherwise nothing.
  void DropItems(GimmickType type);
  // Fills the model's drop-item pool with MaxStockItemCount inactive drop items.
  void CreateDropItems();

  // The speed factor of a step: 0.6, 0.7 and 0.8 for the first rival (PlayerId 2) in the user's
  // stages 1, 2 and 3, so new players can keep up; 1 for everyone else.
  static float SpeedFactor(int32_t playerId, int32_t currentStageNum);

  std::shared_ptr<CharacterModel> Model;
  // The character's view, set in the object template (looked up among the children if not).
  engine::Ref<CharacterView> _view;
  // User's character only: the max-power offer may be shown; the max-power popup clears it.
  bool isCanMaxPower = false;
  // User's character only: the max-power timer runs; set by the max-power popup.
  bool isStartTimer = false;
  // Game time of the last timer restart, and the timer period.
  float startTime = 0.0f;
  float waiteTime = 30.0f;

 protected:
  void Update() override;

  engine::Ref<CharacterCollider> _collider;
  std::shared_ptr<const RaceEventChannel> raceEvents_;

  void Publish(RaceEvent event) const;

 private:
  void BuildStates();
  void DriveStep();
  void EnterState(GimmickType kind);
  void ShowFieldItems(int32_t fieldNum);

  // The transition states are plain objects; the animator and move states are components.
  std::vector<std::unique_ptr<ITransitionState>> transitionStates_;
};
