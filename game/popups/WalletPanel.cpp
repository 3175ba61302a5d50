/*
 * Shows a coin number that either jumps or runs linearly to its target, advanced by Update each
 * frame until the two match.
 */
#include "game/popups/WalletPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"

void WalletPanel::SetCoin(int64_t coin) {
  from_ = target_ = coin;
  seconds_ = elapsed_ = 0.0f;
  Write(coin);
}

void WalletPanel::CountTo(int64_t coin, float seconds) {
  // Also stops a count under way when it is asked for the number now shown.
  if (seconds <= 0.0f || coin == shown_) {
    SetCoin(coin);
    return;
  }
  from_ = shown_;
  target_ = coin;
  seconds_ = seconds;
  elapsed_ = 0.0f;
}

void WalletPanel::Update() {
  // After SetCoin this returns early, so the division by a zero seconds_ is never reached.
  if (shown_ == target_) return;
  // Real time: the box counts on while a dialog holds the game still.
  elapsed_ += engine::Time::unscaledDeltaTime();
  const float done = std::min(elapsed_ / seconds_, 1.0f);
  // From 100 to 150 over 0.8 s, 0.4 s gives 125.
  const double step = static_cast<double>(target_ - from_) * static_cast<double>(done);
  Write(done >= 1.0f ? target_ : from_ + static_cast<int64_t>(std::llround(step)));
}

void WalletPanel::Write(int64_t coin) {
  shown_ = coin;
  if (_coin) _coin->SetText(std::to_string(coin));
}

void WalletPanel::Show() { gameObject()->SetActive(true); }

void WalletPanel::Hide() { gameObject()->SetActive(false); }
