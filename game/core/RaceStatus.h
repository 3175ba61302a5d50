#pragma once

#include "engine/reactive/IObservable.h"
#include "game/core/GameState.h"
#include "game/core/StageEndReport.h"

// Where the race of the scene stands, for the parts of the game that act on it: the game manager
// pauses only a race being played and lets a paused one go when it ends, the max-power offer
// closes with its race, and the database's safe copy follows each stage's end. The in-game
// presenter tells it; what onlookers are told goes through GameReport, which is output only.
class RaceStatus {
 public:
  // Every change of the in-game state, and None when a race has been set up.
  static void StateChanged(GameState state);
  static void StageEnded(const StageEndReport& report);

  static engine::IObservable<GameState> States();
  static engine::IObservable<StageEndReport> StageEnds();
};
