/*
 * Passes in-game facts from static calls to subscribers: each value type has one subject, which a
 * reporting call pushes into and a getter hands out as an observable.
 */
#include "game/ingame/InGameReport.h"

#include "engine/reactive/Subject.h"

namespace {

template <class T>
engine::Subject<T>& SubjectOf() {
  // Created on first use and shared by all callers with the same T, so a second stream of an
  // existing type would need a wrapper type.
  static engine::Subject<T> subject;
  return subject;
}

}  // namespace

void InGameReport::GameStateChanged(GameState state) { SubjectOf<GameState>().OnNext(state); }

void InGameReport::Reward(RewardType type, int64_t amount) { SubjectOf<RewardBooked>().OnNext({type, amount}); }

void InGameReport::StageEnded(const StageEnd& report) { SubjectOf<StageEnd>().OnNext(report); }

engine::IObservable<GameState> InGameReport::GameStates() { return SubjectOf<GameState>().AsObservable(); }

engine::IObservable<InGameReport::RewardBooked> InGameReport::Rewards() {
  return SubjectOf<RewardBooked>().AsObservable();
}

engine::IObservable<InGameReport::StageEnd> InGameReport::StageEnds() { return SubjectOf<StageEnd>().AsObservable(); }
