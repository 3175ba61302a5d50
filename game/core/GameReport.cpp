/*
 * Carries race events, game states, rewards, popup changes and stage ends from the code that
 * reports them to subscribers, so neither side has to know the other. Each stream has one subject,
 * chosen by its payload type. Beside the streams, a single pointer gives access to the state of
 * the current race.
 */
#include "game/core/GameReport.h"

#include "engine/reactive/Subject.h"

namespace {

// Reporter and subscriber meet by naming the same T, and the subject is built on first use, so
// either may come first. A second stream with the same payload type would mix with the first.
template <class T>
engine::Subject<T>& SubjectOf() {
  static engine::Subject<T> subject;
  return subject;
}

// Not owned: a provider must be cleared before it is destroyed, or RaceState would hand out a
// dangling pointer.
const IRaceStateProvider*& CurrentRace() {
  static const IRaceStateProvider* race = nullptr;
  return race;
}

}  // namespace

void GameReport::RaceEventHappened(RaceEvent event) { SubjectOf<RaceEvent>().OnNext(event); }

void GameReport::GameStateChanged(GameState state) { SubjectOf<GameState>().OnNext(state); }

void GameReport::Reward(RewardType type, int64_t amount) { SubjectOf<RewardPaid>().OnNext({type, amount, {}}); }

// A named reward travels as RewardType::None, while the overload above leaves the name empty.
void GameReport::Reward(const std::string& name, int64_t amount) {
  SubjectOf<RewardPaid>().OnNext({RewardType::None, amount, name});
}

void GameReport::PopupShown(const std::string& name) { SubjectOf<PopupChange>().OnNext({name, true}); }

void GameReport::PopupHidden(const std::string& name) { SubjectOf<PopupChange>().OnNext({name, false}); }

void GameReport::StageEnded(const StageEndReport& report) { SubjectOf<StageEndReport>().OnNext(report); }

engine::IObservable<RaceEvent> GameReport::RaceEvents() { return SubjectOf<RaceEvent>().AsObservable(); }

engine::IObservable<GameState> GameReport::GameStates() { return SubjectOf<GameState>().AsObservable(); }

engine::IObservable<RewardPaid> GameReport::Rewards() { return SubjectOf<RewardPaid>().AsObservable(); }

engine::IObservable<PopupChange> GameReport::Popups() { return SubjectOf<PopupChange>().AsObservable(); }

engine::IObservable<StageEndReport> GameReport::StageEnds() { return SubjectOf<StageEndReport>().AsObservable(); }

void GameReport::SetRaceState(const IRaceStateProvider* provider) { CurrentRace() = provider; }

void GameReport::ClearRaceState(const IRaceStateProvider* provider) {
  // If race B is set before race A clears itself, A's late call leaves B in place.
  if (CurrentRace() == provider) CurrentRace() = nullptr;
}

const IRaceStateProvider* GameReport::RaceState() { return CurrentRace(); }
