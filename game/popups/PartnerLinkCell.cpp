/*
 * Binds the tap once in Start; the handler reads _url at the tap, so a later Init still changes
 * the page it opens.
 */
#include "game/popups/PartnerLinkCell.h"

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/popups/ThrottledButton.h"

void PartnerLinkCell::Init(const std::string& title, const std::string& url) {
  if (_btnText) _btnText->SetText(title);
  _url = url;
}

void PartnerLinkCell::Start() {
  ThrottledButton::Bind(_linkBtn.get(), InputInterval, this, [this] { engine::Application::OpenURL(_url); });
}
