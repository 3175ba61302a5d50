#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/Behaviour.h"
#include "game/core/RaceEvent.h"
#include "game/race/RaceEventChannel.h"
#include "game/race/goal/IChallenge.h"

// The root of a challenge behind the goal. The challenge itself (a roulette, ...) derives from
// it, sets ItemCount when it has a result (negative: items are taken away) and tells the race
// "ChallengeEnd". The base class awards nothing and does nothing when launched.
class BaseChallenge : public engine::Behaviour, public IChallenge {
 public:
  // The race's events, handed on by the goal.
  void Init(std::shared_ptr<const RaceEventChannel> raceEvents) { raceEvents_ = std::move(raceEvents); }
  void Launch() override {}
  // The challenge is over and the race moves on to the judge: what it shows on the screen goes.
  virtual void Leave() {}

  int32_t ItemCount() const { return itemCount_; }
  void SetItemCount(int32_t count) { itemCount_ = count; }

 protected:
  void Publish(RaceEvent event) const {
    if (raceEvents_) raceEvents_->Publish(event);
  }

 private:
  std::shared_ptr<const RaceEventChannel> raceEvents_;
  int32_t itemCount_ = 0;
};
