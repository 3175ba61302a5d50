/*
 * Switches the lit look, if one is set.
 */
#include "game/popups/KeyCell.h"

void KeyCell::ShowOnKey() {
  if (_onKey) _onKey->SetActive(true);
}

void KeyCell::HideOnKey() {
  if (_onKey) _onKey->SetActive(false);
}
