/*
 * Lights the key icons to match a key count.
 */
#include "game/popups/KeyPanel.h"

#include <algorithm>

void KeyPanel::Init(int key) {
  // SetKey only turns icons on, so going from 3 keys to 1 needs this reset first.
  ResetKey();
  SetKey(key);
}

void KeyPanel::ResetKey() {
  for (const auto& icon : keys) {
    if (icon) icon->SetActive(false);
  }
}

void KeyPanel::SetKey(int key) {
  // A count of 5 lights 3 icons and -1 lights none.
  const int lit = std::clamp(key, 0, kKeyCount);
  for (int i = 0; i < lit; ++i) {
    if (keys[static_cast<size_t>(i)]) keys[static_cast<size_t>(i)]->SetActive(true);
  }
}

void KeyPanel::Show() { gameObject()->SetActive(true); }

void KeyPanel::Hide() { gameObject()->SetActive(false); }
