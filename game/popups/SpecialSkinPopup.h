#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/popups/SkinModelPopup.h"

// A special skin for coins, its model posing in the dialog: the buy button pays the price (it is
// inert while the wallet holds less), and the skin scene then unlocks and wears the skin.
class SpecialSkinPopup : public SkinModelPopup {
 public:
  using BasePopup::Init;
  void Init(const SkinEntity& skin, std::function<void(const SkinEntity&)> onClick);

  engine::Ref<engine::Text> _coinText;
  engine::Ref<engine::Button> _getCoinBtn;

 private:
  void Buy();

  SkinEntity skin_;
  std::function<void(const SkinEntity&)> onClick_;
  engine::Ref<BaseAnimator> _animator;
  bool bought_ = false;
};
