#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "game/race/goal/IChallenge.h"

// The root of a challenge behind the goal. The challenge itself (a roulette, ...) derives from
// it, sets ItemCount when it has a result (negative: items are taken away) and publishes
// "ChallengeEnd". The base class awards nothing and does nothing when launched.
class BaseChallenge : public engine::Behaviour, public IChallenge {
 public:
  void Launch() override {}
  // The challenge is over and the race moves on to the judge: what it shows on the screen goes.
  virtual void Leave() {}

  int32_t ItemCount() const { return itemCount_; }
  void SetItemCount(int32_t count) { itemCount_ = count; }

 private:
  int32_t itemCount_ = 0;
};
