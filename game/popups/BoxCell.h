#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/data/entity/SkinEntity.h"
#include "game/popups/BaseAnimator.h"

// One of the nine treasure boxes: idles until tapped, then opens and pays what it holds, coins
// or the dialog's prize skin. A tap without a key left only shows the no-key tip.
class BoxCell : public engine::Behaviour {
 public:
  static constexpr const char* WaitStateName = "BoxWait@Roop";
  static constexpr const char* OpenStateName = "BoxOpen";
  static constexpr float kNotKeyTipSeconds = 2.0f;
  // How an opened box's payment is reported to onlookers.
  static constexpr const char* kCoinReward = "BoxCoin";
  static constexpr const char* kSkinReward = "BoxSkin";

  // With a skin the box holds that skin (and no coins); otherwise `coin` coins. onClick runs
  // as the box pays, its saves in the same transaction as the payment. Only the dialog's one
  // prize box is given the skin, so a coin row of 0 in the masters is a box of 0 coins, never a
  // second skin box.
  void Init(int32_t coin, std::function<void()> onClick, const std::optional<SkinEntity>& skin);
  // Waits 0 to 1 s, then idles unless it has been opened: the boxes idle out of step.
  engine::Routine PlayBoxWaitAnimation();
  engine::Routine NotKeyTipShow();
  void SetInteractableBtn(bool interactable);
  void SetKey(int key) { this->key = key; }
  void SetSkin(std::shared_ptr<engine::RenderTexture> texture);

  bool IsOpen() const { return _isClick; }
  bool HoldsSkin() const { return skin_.has_value(); }
  int32_t Coin() const { return coin_; }

  // Set by the template.
  engine::Ref<BaseAnimator> _animator;
  engine::Ref<engine::Button> _btn;
  engine::Ref<engine::Text> _coin;
  engine::Ref<engine::GameObject> _skinItem;
  engine::Ref<engine::GameObject> _coinItem;
  engine::Ref<engine::RawImage> _skinImage;
  engine::Ref<engine::Text> _notKeyTip;
  // Non-zero while the dialog has keys for this box.
  int key = 3;

 private:
  void OnTap();
  void PaySkin() const;
  static void RefreshWallet();

  bool _isClick = false;
  int32_t coin_ = 0;
  std::optional<SkinEntity> skin_;
  std::function<void()> onClick_;
  bool bound_ = false;
};
