/*
 * Fills the start-failure dialog from a BootFailure: its texts, its captions and which buttons
 * show. Labels and buttons the template left unset are skipped.
 */
#include "game/popups/BootFailurePopup.h"

#include "engine/text/Tr.h"

namespace {

void SetText(engine::Text* label, engine::LocalText text) {
  if (label) label->SetText(std::move(text));
}

void SetShown(engine::Button* button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

void BootFailurePopup::Init(const BootFailure& failure) {
  BasePopup::Init();
  SetText(_title.get(), failure.shownTitle);
  SetText(_description.get(), engine::LocalText::Plain("{0}\n\n{1}").Arg(failure.shownReason).Arg(failure.shownAdvice));
  SetText(_file.get(), engine::LocalText::Plain(failure.file));
  SetText(_yesTxt.get(), engine::TrText(kRestoreCaption));
  SetShown(_yesBtn.get(), failure.canRestore);
  SetText(_noTxt.get(), engine::TrText(kQuitCaption));
  SetShown(_noBtn.get(), true);
  // With this one hidden, quit is left, and restore when the failure allows it.
  SetShown(_closeBtn.get(), false);
}
