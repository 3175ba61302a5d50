#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The coin overlay shown above dialogs.
class WalletPanel : public engine::Behaviour {
 public:
  void Init(int64_t coin) { SetCoin(coin); }
  // Writes the number in decimal digits.
  void SetCoin(int64_t coin);
  void Show();
  void Hide();

  engine::Ref<engine::Text> _coin;
};
