/*
 * Relays state changes and stage ends from the race to its subscribers through two subjects, which
 * callers outside see only as observables.
 */
#include "game/core/RaceStatus.h"

#include "engine/reactive/Subject.h"

namespace {

struct Status {
  engine::Subject<GameState> states;
  engine::Subject<StageEndReport> stageEnds;
};

// Created on the first call, so it is ready however early someone subscribes.
Status& TheStatus() {
  static Status status;
  return status;
}

}  // namespace

void RaceStatus::StateChanged(GameState state) { TheStatus().states.OnNext(state); }

void RaceStatus::StageEnded(const StageEndReport& report) { TheStatus().stageEnds.OnNext(report); }

engine::IObservable<GameState> RaceStatus::States() { return TheStatus().states.AsObservable(); }

engine::IObservable<StageEndReport> RaceStatus::StageEnds() { return TheStatus().stageEnds.AsObservable(); }
