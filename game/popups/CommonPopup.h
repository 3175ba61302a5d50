#pragma once

#include <string>

#include "engine/text/LocalText.h"

#include "game/popups/BasePopup.h"

// The game's message box: a title, a text, and a close button, a yes button, or yes and no.
class CommonPopup : public BasePopup {
 public:
  using BasePopup::Init;
  // Texts of the catalogue (engine::TrText), shown in the player's language.
  void Init(engine::LocalText title, engine::LocalText desc);
  // Shows the yes button with that caption.
  void Init(engine::LocalText title, engine::LocalText desc, engine::LocalText yes);
  // Shows yes and no with their captions and hides the close button.
  void Init(engine::LocalText title, engine::LocalText desc, engine::LocalText yes, engine::LocalText no);
  void HideCloseBtn();
};
