/*
 * Stops the engine's time on the first hold and starts it again on the last release, with one
 * counter per reason as the record of what is held. Hold and Release change the counters through
 * Current, while the queries read them through Peek and answer "not held" when there is no
 * instance. The time scale is touched only when the total leaves or reaches zero, or when a
 * running scale is set while free.
 */
#include "game/core/GameStandstill.h"

#include "engine/core/PerRuntime.h"
#include "engine/core/Time.h"

namespace {

engine::PerRuntime<GameStandstill>& Standstills() {
  static engine::PerRuntime<GameStandstill> standstills;
  return standstills;
}

size_t Index(StandstillReason reason) { return static_cast<size_t>(reason); }

}  // namespace

GameStandstill::GameStandstill(engine::Runtime&) {}

GameStandstill* GameStandstill::Current() { return Standstills().Get(); }

int GameStandstill::Total() const {
  int total = 0;
  for (int count : counts_) total += count;
  return total;
}

void GameStandstill::Hold(StandstillReason reason) {
  GameStandstill* standstill = Current();
  if (!standstill || reason == StandstillReason::kCount) return;
  // Later holds must not read the scale, which is 0 by then. At scale 1.5, Hold(ExitDialog) stores
  // 1.5 and sets 0, Hold(FocusLost) just counts, and the second of the two releases brings 1.5
  // back.
  if (standstill->Total() == 0) {
    // A scale someone set outside this owner is what the game goes back to.
    const float scale = engine::Time::timeScale();
    // A scale of 0 is not stored, or the last release would leave the game standing.
    if (scale > 0.0f) standstill->runningScale_ = scale;
    engine::Time::SetTimeScale(0.0f);
  }
  ++standstill->counts_[Index(reason)];
}

void GameStandstill::Release(StandstillReason reason) {
  GameStandstill* standstill = Current();
  if (!standstill || reason == StandstillReason::kCount) return;
  int& count = standstill->counts_[Index(reason)];
  // A count of -1 would cancel another reason's hold in Total and free the game too early.
  if (count == 0) return;
  --count;
  if (standstill->Total() == 0) engine::Time::SetTimeScale(standstill->runningScale_);
}

bool GameStandstill::IsHeld() {
  const GameStandstill* standstill = Standstills().Peek();
  return standstill && standstill->Total() > 0;
}

bool GameStandstill::IsHeldFor(StandstillReason reason) {
  const GameStandstill* standstill = Standstills().Peek();
  return standstill && reason != StandstillReason::kCount && standstill->counts_[Index(reason)] > 0;
}

bool GameStandstill::IsHeldByOtherThan(StandstillReason reason) {
  const GameStandstill* standstill = Standstills().Peek();
  if (!standstill) return false;
  // kCount has no counter of its own, so with it any hold counts as another's. With ExitDialog
  // held twice and FocusLost once, asking for ExitDialog compares 3 with 2 and gives true.
  const int own = reason == StandstillReason::kCount ? 0 : standstill->counts_[Index(reason)];
  return standstill->Total() > own;
}

void GameStandstill::SetRunningScale(float scale) {
  GameStandstill* standstill = Current();
  if (!standstill) {
    // With no instance there is nowhere to keep the scale and no hold to respect, so it goes
    // straight to the engine.
    engine::Time::SetTimeScale(scale);
    return;
  }
  standstill->runningScale_ = scale;
  if (standstill->Total() == 0) engine::Time::SetTimeScale(scale);
}

std::vector<std::string> GameStandstill::HeldReasons() {
  std::vector<std::string> names;
  const GameStandstill* standstill = Standstills().Peek();
  if (!standstill) return names;
  for (size_t i = 0; i < standstill->counts_.size(); ++i) {
    if (standstill->counts_[i] > 0) names.emplace_back(Name(static_cast<StandstillReason>(i)));
  }
  return names;
}

const char* GameStandstill::Name(StandstillReason reason) {
  switch (reason) {
    case StandstillReason::FocusLost: return "FocusLost";
    case StandstillReason::ExitDialog: return "ExitDialog";
    case StandstillReason::MaxPowerOffer: return "MaxPowerOffer";
    case StandstillReason::SkinOffer: return "SkinOffer";
    case StandstillReason::kCount: break;
  }
  return "";
}
