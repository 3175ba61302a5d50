#pragma once

// The special-skin offer, registered as the dialog "SpecialSkinPopup": the dialog shell with a
// window onto the skin's 3-D model ("Preview"), the price with a coin ("Price"), the buy button
// ("GetCoinBtn") and the close button ("CloseBtn").
class SpecialSkinPopupTemplate {
 public:
  static constexpr const char* kBuyText = "购买";

  static void Register();
};
