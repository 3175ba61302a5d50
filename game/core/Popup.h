#pragma once

// The dialogs the popup manager can create.
enum class Popup {
  Common = 0,
  NormalSkinPopup = 1,
  SpecialSkinPopup = 2,
  SelectBoxPopup = 3,
  ItemPopup = 4,
  ConfirmationOfTermsPopup = 5,
  ConfigPopup = 6,
  GDPRConfigPopup = 7,
  SkinGaugePopup = 8,
  BootFailurePopup = 9,
  // The result dialogs of the race scene.
  ClearPopup = 10,
  ClearPopupTestA = 11,
  GameOverPopup = 12,
};
