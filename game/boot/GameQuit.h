#pragma once

#include <functional>
#include <optional>

#include "engine/text/Tr.h"
#include "game/data/SaveFailureReport.h"

// What ending the game does with the player's progress, whoever ends it (the exit screen, the
// window's close button, the end of a headless run, a signal): everything that waits for a save
// is written, once more at once when that fails, and the last good copy is brought up to date.
//
//   if (const auto unsaved = GameQuit::SaveProgress()) { /* the progress is only in memory */ }
class GameQuit {
 public:
  static constexpr const char* kRetryCaption = engine::TrNoop("Try again");
  static constexpr const char* kQuitAnywayCaption = engine::TrNoop("Quit anyway");

  // Saves the player's tables and preferences for the end of the game and waits for a fresh last
  // good copy. Nothing when all the progress is on the disk (or there is no game to save); else
  // the failure, logged, with the progress still in memory (a later call tries again).
  static std::optional<SaveFailure> SaveProgress();
  // When the last save could not write everything (progress is only in memory): why.
  static std::optional<SaveFailure> UnsavedProgress();
  // Tells the player in the game's message box that the progress could not be saved, and why,
  // with the choice to try again or to quit anyway. False when no box can be shown.
  static bool AskAboutUnsavedProgress(const SaveFailure& failure, std::function<void()> retry,
                                      std::function<void()> quitAnyway);
};
