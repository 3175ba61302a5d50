// The loading presenter's dialogs: forced update, offline, and the two consent screens.
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Application.h"
#include "engine/routine/Wait.h"
#include "game/core/GD.h"
#include "game/core/GlobalWord.h"
#include "game/core/LoadingPresenter.h"
#include "game/core/Popup.h"
#include "game/core/Service.h"
#include "game/data/VersionService.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/popups/CommonPopup.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/services/GDPRService.h"
#include "game/services/PlayerService.h"
#include "game/util/ZorvDebug.h"

namespace {

constexpr const char* kOkCaption = "OK";

// The condition is never true, so a routine that awaits this does not get past it and the boot
// step behind it does not start.
engine::Wait::Awaiter Forever() {
  return engine::Wait::Until([] { return false; });
}

// A notice the player cannot dismiss: the start-up cannot go on behind it.
CommonPopup* ShowBlockingNotice(const char* title, const char* text, std::function<void()> yes) {
  // Without a manager or a dialog the result is null; both callers ignore it and still wait, so
  // the boot stays blocked even with no notice on screen.
  ZorvPopupManager* manager = ZorvPopupManager::Instance();
  CommonPopup* popup = manager ? manager->Create<CommonPopup>(Popup::Common) : nullptr;
  if (!popup) return nullptr;
  popup->Init(title, text, kOkCaption);
  popup->HideCloseBtn();
  popup->YesEvent = std::move(yes);
  popup->Show();
  return popup;
}

// Also false when there is no consent service, in which case both consent dialogs are skipped.
bool InConsentRegion() {
  const GDPRService* consent = Service::GDPR().get();
  return consent && consent->IsGDPRTimeZone();
}

// Shows a consent dialog and waits until its yes has run (`agree` first, then it closes).
engine::Routine ShowConsentDialog(Popup type, std::function<void()> agree) {
  ZorvPopupManager* manager = ZorvPopupManager::Instance();
  BasePopup* popup = manager ? manager->Create<BasePopup>(type) : nullptr;
  if (!popup) {
    // Without a dialog no yes could ever arrive, so the routine ends here instead of waiting for
    // ever.
    ZorvDebug::LogError("同意画面を表示できません: " + ZorvPopupManager::_path.at(type));
    co_return;
  }
  // The button handler and the wait below each hold a share of this flag, so it lives as long as
  // either needs it.
  auto agreed = std::make_shared<bool>(false);
  engine::Ref<BasePopup> shown = popup;
  popup->YesEvent = [agreed, agree, shown] {
    // The agreement is stored before the flag is set, so the boot cannot go on ahead of it.
    if (agree) agree();
    *agreed = true;
    if (BasePopup* dialog = shown.get()) dialog->Hide();
  };
  popup->Init();
  popup->Show();
  auto agreement = engine::Wait::Until([agreed] { return *agreed; });
  co_await agreement;
}

}  // namespace

engine::Routine LoadingPresenter::ShowForceUpdateAppPopup() {
  const VersionService* version = Service::Version().get();
  // A missing version service counts as no update needed, and the boot goes on.
  if (!version || !version->IsForceUpdateAppVersion()) co_return;
  const ZorvDataManagerModel* model = GD::M().get();
  // Copied, so the button handler does not depend on the model still being there when yes is
  // pressed.
  const std::string link = model ? model->VersionEntity.ForceUpdateLinkAndroid : std::string();
  ShowBlockingNotice(GlobalWord::ForceUpdateTitle, GlobalWord::ForceUpdateDesc,
                     [link] { engine::Application::OpenURL(link); });
  co_await Forever();
}

engine::Routine LoadingPresenter::ShowOfflinePopup() {
  ShowBlockingNotice(GlobalWord::FailDownloadMasterdataTitle, GlobalWord::FailDownloadMasterdataWord,
                     [] { engine::Application::Quit(); });
  co_await Forever();
}

engine::Routine LoadingPresenter::ShowConfirmationOfTermsPopup() {
  const PlayerService* player = Service::Player().get();
  if (!InConsentRegion() || !player || player->IsAgreeServiceTerms()) co_return;
  std::function<void()> agree = [] {
    // Looked up again at the press, because the services can be replaced while the dialog is open
    // and `player` may be out of date by then.
    if (auto current = Service::Player()) current->SetAgreeServiceTerms(true);
  };
  co_await ShowConsentDialog(Popup::ConfirmationOfTermsPopup, std::move(agree));
}

engine::Routine LoadingPresenter::ShowGDPRConfigPopup() {
  const PlayerService* player = Service::Player().get();
  if (!InConsentRegion() || !player || player->IsShareMyData()) co_return;
  // The empty function is skipped by the yes handler, so here yes just closes the dialog and ends
  // the wait.
  co_await ShowConsentDialog(Popup::GDPRConfigPopup, {});
}
