/*
 * Keeps fixed strings as compile-time constants. Those wrapped in TrNoop stay English ids here, so
 * the code that shows one has to look up its translation.
 */
#pragma once

#include "engine/text/Tr.h"

// Built-in texts shown to the player (English ids of the catalogue: look them up where shown), and the master-data
// marker for an open date bound.
struct GlobalWord {
  // Not wrapped in TrNoop: it is matched against data, and a translated marker would no longer fit
  // the master rows.
  static constexpr const char* MasterNone = "none";
  // Title and text of the notice in LoadingPresenter::ShowOfflinePopup, whose yes quits the game.
  static constexpr const char* FailDownloadMasterdataTitle = engine::TrNoop("Error");
  static constexpr const char* FailDownloadMasterdataWord =
      engine::TrNoop("The network is unstable. Please try again later.");
  // Used by LoadingPresenter::ShowForceUpdateAppPopup, whose yes opens the store link.
  static constexpr const char* ForceUpdateTitle = engine::TrNoop("Notice");
  static constexpr const char* ForceUpdateDesc = engine::TrNoop("Please update to the latest version from the store");
  static constexpr const char* SaveFailedTitle = engine::TrNoop("Progress cannot be saved");
  static constexpr const char* SaveFailedDesc =
      engine::TrNoop("Your progress is kept while the game runs and is saved as soon as it can be.");
  static constexpr const char* SaveFailedDiskFull = engine::TrNoop("The disk is full.");
  static constexpr const char* SaveFailedReadOnly = engine::TrNoop("The save file may not be written.");
  static constexpr const char* SaveFailedDiskError = engine::TrNoop("The disk reports an error.");
  static constexpr const char* SaveFailedOther = engine::TrNoop("The save file cannot be written.");
  static constexpr const char* TermsURL = "";
  static constexpr const char* PrivacyPolicyURL = "";
  static constexpr const char* ConfirmationOfTermsPopupDescription =
      engine::TrNoop("You can start playing if you agree to the following items.");
};
