/*
 * Fills the message box and picks its buttons. The longer Init overloads build on the shorter
 * ones, so the four-text form sets title, text and yes before it adds no.
 */
#include "game/popups/CommonPopup.h"

namespace {

void SetText(engine::Text* label, const std::string& text) {
  // A template may lack any of these controls; a missing one is skipped.
  if (label) label->SetText(text);
}

void SetShown(engine::Button* button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

void CommonPopup::Init(const std::string& title, const std::string& desc) {
  BasePopup::Init();
  SetText(_title.get(), title);
  SetText(_description.get(), desc);
}

void CommonPopup::Init(const std::string& title, const std::string& desc, const std::string& yes) {
  Init(title, desc);
  SetText(_yesTxt.get(), yes);
  SetShown(_yesBtn.get(), true);
}

void CommonPopup::Init(const std::string& title, const std::string& desc, const std::string& yes,
                       const std::string& no) {
  Init(title, desc, yes);
  SetText(_noTxt.get(), no);
  SetShown(_noBtn.get(), true);
  HideCloseBtn();
}

void CommonPopup::HideCloseBtn() { SetShown(_closeBtn.get(), false); }
