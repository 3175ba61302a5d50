#pragma once

// Built-in texts shown to the player, and the master-data marker for an open date bound.
struct GlobalWord {
  static constexpr const char* MasterNone = "none";
  static constexpr const char* FailDownloadMasterdataTitle = "Error";
  static constexpr const char* FailDownloadMasterdataWord = "Network is unstable...";
  static constexpr const char* ForceUpdateTitle = "Notice";
  static constexpr const char* ForceUpdateDesc = "Please update to the latest version from the store";
  static constexpr const char* SaveFailedTitle = "Progress cannot be saved";
  static constexpr const char* SaveFailedDesc =
      "Your progress is kept while the game runs and is saved as soon as it can be.";
  static constexpr const char* SaveFailedDiskFull = "The disk is full.";
  static constexpr const char* SaveFailedReadOnly = "The save file may not be written.";
  static constexpr const char* SaveFailedDiskError = "The disk reports an error.";
  static constexpr const char* SaveFailedOther = "The save file cannot be written.";
  static constexpr const char* TermsURL = "";
  static constexpr const char* PrivacyPolicyURL = "";
  static constexpr const char* ConfirmationOfTermsPopupDescription =
      "You can start playing if you agree to the following items.";
};
