#pragma once

#include <glm/vec2.hpp>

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
  static constexpr const char* kTitle = "开启宝箱";
  static constexpr const char* kDescription = "每把钥匙可以打开一个宝箱";
  static constexpr const char* kNotKeyTip = "没有钥匙了";
  static constexpr const char* kRetryCaption = "再得3把钥匙";
  static constexpr const char* kKeyAreaCaption = "+3";
  static constexpr const char* kCloseCaption = "收下";
  static constexpr float kBoxOpenSeconds = 0.5f;
  static constexpr float kBoxWaitSeconds = 1.6f;

  // Box i's centre in the window (canvas units).
  static glm::vec2 BoxPosition(int index);

  static void Register();
};
