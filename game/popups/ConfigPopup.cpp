/*
 * Wires the four buttons of the settings dialog when it starts. Two open web pages, one asks the
 * GDPR service for a mail, and the last only signals a subject, leaving the response to whoever
 * subscribed.
 */
#include "game/popups/ConfigPopup.h"

#include "engine/platform/Application.h"
#include "game/core/GlobalWord.h"
#include "game/core/Service.h"
#include "game/popups/ThrottledButton.h"
#include "game/services/GDPRService.h"

void ConfigPopup::Start() {
  BasePopup::Start();
  ThrottledButton::Bind(_termsOfUseBtn.get(), InputInterval, this,
                        [] { engine::Application::OpenURL(GlobalWord::TermsURL); });
  ThrottledButton::Bind(_privacyPolicyBtn.get(), InputInterval, this,
                        [] { engine::Application::OpenURL(GlobalWord::PrivacyPolicyURL); });
  ThrottledButton::Bind(_contactUsBtn.get(), InputInterval, this, [] { Service::GDPR()->OpenContactUsMailer(); });
  ThrottledButton::Bind(_dataSettingBtn.get(), InputInterval, this, [this] { _onClickDataSetting.OnNext(); });
}

void ConfigPopup::OnDestroy() {
  BasePopup::OnDestroy();
  // The subject belongs to this popup, so its subscriptions end here with it.
  _onClickDataSetting.Dispose();
}
