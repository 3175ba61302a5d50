#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The coin overlay shown above dialogs. It can count up to a new amount, so coins a dialog pays
// arrive in the box while the dialog says them, not before.
class WalletPanel : public engine::Behaviour {
 public:
  void Init(int64_t coin) { SetCoin(coin); }
  // Writes the number in decimal digits at once.
  void SetCoin(int64_t coin);
  // Counts from the number shown to `coin` over `seconds` of real time (at once when 0 or less).
  void CountTo(int64_t coin, float seconds);
  int64_t shownCoin() const { return shown_; }
  void Show();
  void Hide();

  void Update() override;

  engine::Ref<engine::Text> _coin;

 private:
  void Write(int64_t coin);

  int64_t shown_ = 0;
  int64_t from_ = 0;
  int64_t target_ = 0;
  float seconds_ = 0.0f;
  float elapsed_ = 0.0f;
};
