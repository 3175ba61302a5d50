#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/popups/SkinModelPopup.h"

// Offers an item skin after a clear, the item floating in the dialog under its name: the get
// button pays it for a rewarded video (hidden when none is ready), or the screen grants it by
// itself after a while.
class ItemPopup : public SkinModelPopup {
 public:
  using BasePopup::Init;
  void Init(const SkinEntity& skin);
  // 1.5 s, then callBack.
  engine::Routine ShowAnimation(std::function<void()> callBack);

  engine::Ref<engine::Button> GetBtn;
  engine::Ref<engine::Button> CloseBtn;
  engine::Ref<engine::Text> _itemName;
};
