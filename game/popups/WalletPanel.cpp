/*
 * Writes the coin count to its label and toggles the overlay.
 */
#include "game/popups/WalletPanel.h"

#include <string>

void WalletPanel::SetCoin(int64_t coin) {
  if (_coin) _coin->SetText(std::to_string(coin));
}

void WalletPanel::Show() { gameObject()->SetActive(true); }

void WalletPanel::Hide() { gameObject()->SetActive(false); }
