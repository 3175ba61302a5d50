#pragma once

#include <glm/vec2.hpp>
#include "engine/text/Tr.h"

// The treasure chest dialog ("SelectBoxPopup"): the prize at the top (the skin's model seen by
// the dialog's own camera, or a coin), three key icons, nine boxes in a 3 x 3 grid, and below
// them the block that fades in when the keys are used up: the video button for three more keys
// and the close button.
//
//   Window
//     Title "开启宝箱", Description "每把钥匙可以打开一个宝箱"
//     Prize (RawImage) / PrizeCoin
//     Keys / Key0..Key2 (OnKey)
//     Boxes / Box0..Box8 (Closed, Content (SkinItem, CoinItem / Coin), NotKeyTip)
//     BtnGroup / RetryBlock (RetryKeyBtn "再得3把钥匙", KeyArea "+3"), CloseBtn "收下"
class SelectBoxPopupTemplate {
 public:
  static constexpr const char* kName = "SelectBoxPopup";
  static constexpr const char* kTitle = engine::TrNoop("Open the chests");
  static constexpr const char* kDescription = engine::TrNoop("Each key opens one chest");
  static constexpr const char* kNotKeyTip = engine::TrNoop("No keys left");
  // Keys a video gives (the button reads "Get 3 more keys").
  static constexpr int kRetryKeyCount = 3;
  static constexpr const char* kKeyAreaCaption = "+3";
  static constexpr const char* kCloseCaption = engine::TrNoop("Collect");
  static constexpr float kBoxOpenSeconds = 0.5f;
  static constexpr float kBoxWaitSeconds = 1.6f;

  // Box i's centre in the window (canvas units).
  static glm::vec2 BoxPosition(int index);

  static void Register();
};
