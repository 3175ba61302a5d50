#include "game/popups/BootFailurePopup.h"

namespace {

void SetText(engine::Text* label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetShown(engine::Button* button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

void BootFailurePopup::Init(const BootFailure& failure) {
  BasePopup::Init();
  SetText(_title.get(), failure.title);
  SetText(_description.get(), failure.reason + "\n\n" + failure.advice);
  SetText(_file.get(), failure.file);
  SetText(_yesTxt.get(), kRestoreCaption);
  SetShown(_yesBtn.get(), failure.canRestore);
  SetText(_noTxt.get(), kQuitCaption);
  SetShown(_noBtn.get(), true);
  SetShown(_closeBtn.get(), false);
}
