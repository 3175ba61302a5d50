// The loading presenter's dialogs: forced update, offline, the two consent screens, and a start
// that cannot go on.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/routine/Wait.h"
#include "engine/text/Tr.h"
#include "game/boot/BootProgress.h"
#include "game/boot/LoadingPresenter.h"
#include "game/core/GD.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/GlobalWord.h"
#include "game/core/Popup.h"
#include "game/core/Service.h"
#include "game/data/VersionService.h"
#include "game/data/ZorvDataManager.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/popups/BootFailurePopup.h"
#include "game/popups/CommonPopup.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/services/GDPRService.h"
#include "game/services/PlayerService.h"
#include "game/util/ZorvDebug.h"

namespace {

constexpr const char* kOkCaption = engine::TrNoop("OK");

// The condition never becomes true, so a routine that awaits this does not reach its next step.
engine::Wait::Awaiter Forever() {
  return engine::Wait::Until([] { return false; });
}

// A notice the player cannot dismiss: the start-up cannot go on behind it.
CommonPopup* ShowBlockingNotice(const char* title, const char* text, std::function<void()> yes) {
  ZorvPopupManager* manager = ZorvPopupManager::Instance();
  CommonPopup* popup = manager ? manager->Create<CommonPopup>(Popup::Common) : nullptr;
  // The callers here do not look at the result: without a box they still wait, and the start stays
  // blocked.
  if (!popup) return nullptr;
  popup->Init(engine::TrText(title), engine::TrText(text), engine::TrText(kOkCaption));
  popup->HideCloseBtn();
  popup->YesEvent = std::move(yes);
  popup->Show();
  return popup;
}

bool InConsentRegion() {
  const GDPRService* consent = Service::GDPR().get();
  return consent && consent->IsGDPRTimeZone();
}

// Shows a consent dialog and waits until its yes has run (`agree` first, then it closes).
engine::Routine ShowConsentDialog(Popup type, std::function<void()> agree) {
  ZorvPopupManager* manager = ZorvPopupManager::Instance();
  BasePopup* popup = manager ? manager->Create<BasePopup>(type) : nullptr;
  if (!popup) {
    ZorvDebug::LogError("Cannot show the consent dialog " + ZorvPopupManager::_path.at(type));
    // Returns without an agreement instead of waiting for a yes that could not come; agree has not
    // run.
    co_return;
  }
  // Shared by this routine and the callback, so the flag lives as long as either of them needs it.
  auto agreed = std::make_shared<bool>(false);
  engine::Ref<BasePopup> shown = popup;
  popup->YesEvent = [agreed, agree, shown] {
    if (agree) agree();
    *agreed = true;
    if (BasePopup* dialog = shown.get()) dialog->Hide();
  };
  popup->Init();
  popup->Show();
  auto agreement = engine::Wait::Until([agreed] { return *agreed; });
  co_await agreement;
}

// Shows the failure and waits for the player's choice: true for a restore, false when the dialog
// cannot be shown (quitting ends the process, so it never comes back).
engine::Routine AskAboutFailure(BootFailure failure, std::shared_ptr<bool> restore) {
  ZorvPopupManager* manager = ZorvPopupManager::InstanceIfAny();
  BootFailurePopup* popup = manager ? manager->Create<BootFailurePopup>(Popup::BootFailurePopup) : nullptr;
  if (!popup) {
    ZorvDebug::LogError("the dialog of a start that cannot go on cannot be shown: " + failure.Message());
    co_return;
  }
  // Separate from restore, which carries the answer to the caller: this one only ends the wait
  // below. The no answer sets neither, as it quits.
  auto chosen = std::make_shared<bool>(false);
  engine::Ref<BootFailurePopup> shown = popup;
  popup->YesEvent = [chosen, restore, shown] {
    *restore = true;
    *chosen = true;
    if (BootFailurePopup* dialog = shown.get()) dialog->Hide();
  };
  popup->NoEvent = [] { engine::Application::Quit(); };
  popup->Init(failure);
  popup->Show();
  auto choice = engine::Wait::Until([chosen] { return *chosen; });
  co_await choice;
}

}  // namespace

// Asks, tries the restore and asks again with the new error, until a restore works or no dialog
// can be shown. RestoreFailed clears canRestore, so the next round explains the error without
// offering the copy again.
engine::Routine LoadingPresenter::ShowBootFailurePopup(BootFailure failure) {
  for (;;) {
    // A fresh flag for each round: a true left from the last one would be read as a new choice.
    auto restore = std::make_shared<bool>(false);
    auto asking = AskAboutFailure(failure, restore);
    co_await asking;
    if (!*restore) break;
    std::string error;
    auto data = GD::I();
    if (data && data->RestoreLastGoodCopy(error)) {
      BootProgress::Report("BackupRestored");
      // The start begins again on the restored file.
      engine::SceneManager::LoadScene(GlobalSceneName::Loading);
      // Ends without the endless wait below, because the Loading scene just asked for runs a new
      // boot.
      co_return;
    }
    failure = BootFailure::RestoreFailed(failure, data ? error : "the data manager is gone");
  }
  co_await Forever();
}

engine::Routine LoadingPresenter::ShowForceUpdateAppPopup() {
  const VersionService* version = Service::Version().get();
  if (!version || !version->IsForceUpdateAppVersion()) co_return;
  // The link is copied into the handler, so the yes does not depend on the model still being
  // there; without a model it is empty.
  const ZorvDataManagerModel* model = GD::M().get();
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
  // Outside the region, without a player service or with the terms already agreed there is nothing
  // to ask, and the routine ends at once.
  if (!InConsentRegion() || !player || player->IsAgreeServiceTerms()) co_return;
  // Looks the service up again at the moment of the yes, which can come long after the test above.
  std::function<void()> agree = [] {
    if (auto current = Service::Player()) current->SetAgreeServiceTerms(true);
  };
  co_await ShowConsentDialog(Popup::ConfirmationOfTermsPopup, std::move(agree));
}

engine::Routine LoadingPresenter::ShowGDPRConfigPopup() {
  const PlayerService* player = Service::Player().get();
  if (!InConsentRegion() || !player || player->IsShareMyData()) co_return;
  // The empty function is skipped by the yes handler, which then just ends the wait and closes the
  // dialog.
  co_await ShowConsentDialog(Popup::GDPRConfigPopup, {});
}
