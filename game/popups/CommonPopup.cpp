/*
 * Fills a message box and decides which of its buttons are seen. The longer Init forms call the
 * next shorter one and add their own caption and button, so BasePopup::Init runs first in all of
 * them. Labels and buttons that are not set are skipped.
 */
#include "game/popups/CommonPopup.h"

#include "engine/text/Tr.h"

namespace {

void SetText(engine::Text* label, engine::LocalText text) {
  if (label) label->SetText(std::move(text));
}

void SetShown(engine::Button* button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

void CommonPopup::Init(engine::LocalText title, engine::LocalText desc) {
  BasePopup::Init();
  SetText(_title.get(), std::move(title));
  SetText(_description.get(), std::move(desc));
}

// The no and close buttons are not touched here.
void CommonPopup::Init(engine::LocalText title, engine::LocalText desc, engine::LocalText yes) {
  Init(std::move(title), std::move(desc));
  SetText(_yesTxt.get(), std::move(yes));
  SetShown(_yesBtn.get(), true);
}

void CommonPopup::Init(engine::LocalText title, engine::LocalText desc, engine::LocalText yes, engine::LocalText no) {
  Init(std::move(title), std::move(desc), std::move(yes));
  SetText(_noTxt.get(), std::move(no));
  SetShown(_noBtn.get(), true);
  HideCloseBtn();
}

void CommonPopup::HideCloseBtn() { SetShown(_closeBtn.get(), false); }
