#pragma once

// Built-in texts shown to the player, and the master-data marker for an open date bound.
struct GlobalWord {
  static constexpr const char* MasterNone = "none";
  static constexpr const char* FailDownloadMasterdataTitle = "Error";
  static constexpr const char* FailDownloadMasterdataWord = "Network is unstable...";
  static constexpr const char* ForceUpdateTitle = "Notice";
  static constexpr const char* ForceUpdateDesc = "Please update to the latest version from the store";
  static constexpr const char* TermsURL = "";
  static constexpr const char* PrivacyPolicyURL = "";
  static constexpr const char* ConfirmationOfTermsPopupDescription =
      "You can start playing if you agree to the following items.";
};
