/*
 * Turns a reported save failure into a message box. Awake subscribes to the failure stream for as
 * long as this component lives, and each failure goes to Show, which builds the text from a fixed
 * description and the reason PlayerReason picks. If the box cannot be created, the failure's own
 * reason goes to the log instead.
 */
#include "game/popups/SaveFailureNotice.h"

#include "engine/text/Tr.h"

#include "game/core/GlobalWord.h"
#include "game/core/Popup.h"
#include "game/data/SqlCipher.h"
#include "game/popups/CommonPopup.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/util/ZorvDebug.h"

namespace {

constexpr const char* kOkCaption = engine::TrNoop("OK");

}  // namespace

std::string SaveFailureNotice::PlayerReason(int sqliteCode) {
  // SQLite keeps the primary code in the low byte of an extended one: SQLITE_IOERR_WRITE is 778,
  // and 778 & 0xff is 10, SQLITE_IOERR.
  switch (sqliteCode & 0xff) {
    case SQLITE_FULL: return GlobalWord::SaveFailedDiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN: return GlobalWord::SaveFailedReadOnly;
    case SQLITE_IOERR: return GlobalWord::SaveFailedDiskError;
    default: return GlobalWord::SaveFailedOther;
  }
}

void SaveFailureNotice::Awake() {
  SaveFailureReport::Failures().Subscribe([this](const SaveFailure& failure) { Show(failure); }).AddTo(this);
}

void SaveFailureNotice::Show(const SaveFailure& failure) {
  // A second popup manager that is on its way out says nothing.
  ZorvPopupManager* manager = GetComponent<ZorvPopupManager>();
  if (manager == nullptr || manager != ZorvPopupManager::InstanceIfAny()) return;
  auto* popup = manager->Create<CommonPopup>(Popup::Common);
  if (popup == nullptr) {
    ZorvDebug::LogError("the notice that progress cannot be saved cannot be shown: " + failure.Reason);
    return;
  }
  popup->Init(engine::TrText(GlobalWord::SaveFailedTitle),
              engine::LocalText::Plain("{0}\n{1}")
                  .Arg(engine::TrText(GlobalWord::SaveFailedDesc))
                  .Arg(engine::TrText(PlayerReason(failure.Code))),
              engine::TrText(kOkCaption));
  popup->Show();
}
