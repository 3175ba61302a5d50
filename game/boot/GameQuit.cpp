/*
 * Writes the player's progress at the end of the game and reports what stayed unwritten.
 * SaveProgress saves, refreshes the last good copy, then asks UnsavedProgress for the outcome; a
 * caller can pass that failure to AskAboutUnsavedProgress, which leaves the next step to its two
 * callbacks.
 */
#include "game/boot/GameQuit.h"

#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/text/Tr.h"
#include "game/core/GD.h"
#include "game/core/Popup.h"
#include "game/data/ZorvDataManager.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/popups/CommonPopup.h"
#include "game/popups/SaveFailureNotice.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/util/ZorvDebug.h"

namespace {

constexpr int kSaveAttempts = 2;

constexpr const char* kUnsavedTitle = engine::TrNoop("Progress not saved");
constexpr const char* kUnsavedText =
    engine::TrNoop("Your progress since the last save could not be written, and it is lost if the game ends now.");

}  // namespace

std::optional<SaveFailure> GameQuit::SaveProgress() {
  auto data = GD::I();
  if (data == nullptr || data->PlayerDAO() == nullptr) return std::nullopt;
  ZorvDataManagerModel& model = *data->ZorvDataManagerModel();
  // Everything is written before the game ends, and what the writer still has waited for. A
  // second attempt at once gets past a file that was held for a moment.
  const auto saveAll = [&model] {
    model.SavePlayerData();
    return model.FinishSaves();
  };
  // The condition does the work, so the body is empty. Zero from the first save ends the loop at
  // once; otherwise one more save follows, and at attempt 2 the limit is tested before saveAll, so
  // there is no third.
  for (int attempt = 0; attempt < kSaveAttempts && saveAll() != 0; ++attempt) {
  }
  engine::PlayerPrefs::Save();
  // The copy holds what is on the disk, saved or not.
  data->KeepLastGoodCopy();
  // Waits for the copy asked for above, since the process may end soon after this call.
  data->FinishLastGoodCopy();
  const auto unsaved = UnsavedProgress();
  if (unsaved)
    ZorvDebug::LogError("[DB Error] progress could not be saved for the end of the game: " + unsaved->Reason);
  return unsaved;
}

std::optional<SaveFailure> GameQuit::UnsavedProgress() {
  auto data = GD::I();
  if (data == nullptr || data->PlayerDAO() == nullptr || !data->ZorvDataManagerModel()->IsSaveFailing()) {
    return std::nullopt;
  }
  return data->ZorvDataManagerModel()->LastSaveFailure();
}

bool GameQuit::AskAboutUnsavedProgress(const SaveFailure& failure, std::function<void()> retry,
                                       std::function<void()> quitAnyway) {
  ZorvPopupManager* manager = ZorvPopupManager::InstanceIfAny();
  auto* popup = manager ? manager->Create<CommonPopup>(Popup::Common) : nullptr;
  // After false neither callback will run, so the caller has to decide by itself.
  if (popup == nullptr) return false;
  popup->Init(engine::TrText(kUnsavedTitle),
              engine::LocalText::Plain("{0}\n{1}")
                  .Arg(engine::TrText(kUnsavedText))
                  .Arg(engine::TrText(SaveFailureNotice::PlayerReason(failure.Code))),
              engine::TrText(kRetryCaption), engine::TrText(kQuitAnywayCaption));
  const engine::Ref<CommonPopup> shown = popup;
  // The box is hidden before retry runs, so a retry that fails again can open a new one. If the
  // box is already gone, retry still runs.
  popup->YesEvent = [shown, retry = std::move(retry)] {
    if (CommonPopup* box = shown.get()) box->Hide();
    retry();
  };
  popup->NoEvent = [shown, quitAnyway = std::move(quitAnyway)] {
    if (CommonPopup* box = shown.get()) box->Hide();
    quitAnyway();
  };
  popup->Show();
  return true;
}
