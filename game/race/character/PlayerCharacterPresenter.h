#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/race/character/CharacterPresenter.h"

class PlayerInput;

// The user's character: steered by PlayerInput, takes the screen's presses as taps, vibrates on
// item changes, and tells the race when it finishes ("Finish") or dies ("GameOver").
class PlayerCharacterPresenter : public CharacterPresenter {
 public:
  void Init(int32_t playerId, int32_t skinId, IInGamePresenter* inGamePresenter,
            std::shared_ptr<const RaceEventChannel> raceEvents) override;
  void Bind() override;

  PlayerInput* input() const { return _input.get(); }

 private:
  void PollTaps();

  engine::Ref<PlayerInput> _input;
};
