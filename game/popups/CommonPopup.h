#pragma once

#include <string>

#include "game/popups/BasePopup.h"

// The game's message box: a title, a text, and a close button, a yes button, or yes and no.
class CommonPopup : public BasePopup {
 public:
  using BasePopup::Init;
  void Init(const std::string& title, const std::string& desc);
  // Shows the yes button with that caption.
  void Init(const std::string& title, const std::string& desc, const std::string& yes);
  // Shows yes and no with their captions and hides the close button.
  void Init(const std::string& title, const std::string& desc, const std::string& yes, const std::string& no);
  void HideCloseBtn();
};
