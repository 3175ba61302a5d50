#pragma once

#include <cstdint>
#include <string>

#include "engine/reactive/IObservable.h"
#include "game/core/GameState.h"
#include "game/core/IRaceStateProvider.h"
#include "game/core/RaceEvent.h"
#include "game/core/RewardType.h"
#include "game/core/StageEndReport.h"

// A reward the services booked for the player.
struct RewardPaid {
  RewardType Type = RewardType::None;
  int64_t Amount = 0;
  // A reward no analytics type names (a treasure box's coins or prize skin); empty for the others.
  std::string Name;
};

// A dialog that came onto the screen or went from it.
struct PopupChange {
  std::string Name;
  bool Shown = false;
};

// What the game tells onlookers (the headless report, scripts, tests) about the play: the race's
// events, the in-game state as it changes, each reward paid, dialogs shown and hidden, how each
// stage ended, and the race as it stands. It is output only: what the game itself acts on comes
// from the race (its RaceEventChannel, RaceStatus), never from here.
//
//   GameReport::GameStateChanged(GameState::Play);            // the in-game presenter
//   GameReport::Reward(RewardType::ClearCoin, coins);          // where a reward is booked
//   GameReport::GameStates().Subscribe([](GameState s) { ... });
class GameReport {
 public:
  // Each event of the race in the scene, as the race tells it.
  static void RaceEventHappened(RaceEvent event);
  // Called on every change of the in-game state, and with None when a race has been set up.
  static void GameStateChanged(GameState state);
  static void Reward(RewardType type, int64_t amount);
  static void Reward(const std::string& name, int64_t amount);
  static void PopupShown(const std::string& name);
  static void PopupHidden(const std::string& name);
  static void StageEnded(const StageEndReport& report);

  static engine::IObservable<RaceEvent> RaceEvents();
  static engine::IObservable<GameState> GameStates();
  static engine::IObservable<RewardPaid> Rewards();
  static engine::IObservable<PopupChange> Popups();
  static engine::IObservable<StageEndReport> StageEnds();

  // The race of the scene; its owner sets it when the race is built and clears it when it goes
  // (ClearRaceState only clears its own, so a newer race set first stays).
  static void SetRaceState(const IRaceStateProvider* provider);
  static void ClearRaceState(const IRaceStateProvider* provider);
  // Null while no race is there.
  static const IRaceStateProvider* RaceState();
};
