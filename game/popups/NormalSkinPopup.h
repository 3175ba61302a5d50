#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "game/popups/SkinModelPopup.h"

// Offers a normal skin after a clear, its model turning towards the player: the get button pays
// it for a rewarded video, or the screen grants it by itself after a while; the screen that opens
// it wires both. The get button shows only while a video is ready.
class NormalSkinPopup : public SkinModelPopup {
 public:
  using BasePopup::Init;
  void Init(const SkinEntity& skin);
  // The skin's joy, 1.5 s, then callBack.
  engine::Routine ShowAnimation(std::function<void()> callBack);

  engine::Ref<engine::Button> GetBtn;
  engine::Ref<engine::Button> CloseBtn;
  BaseAnimator* animator() const { return _animator.get(); }

 protected:
  void OnEnable() override;

 private:
  engine::Ref<BaseAnimator> _animator;
};
