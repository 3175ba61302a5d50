/*
 * Shows a failure handed over before the scene exists: SetFailure keeps it in a static slot, and
 * Start reads it, fills the dialog and makes quitting its no answer.
 */
#include "game/boot/FolderInUsePresenter.h"

#include <utility>

#include "engine/platform/Application.h"
#include "game/core/Popup.h"
#include "game/popups/BootFailurePopup.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/util/ZorvDebug.h"

std::optional<BootFailure>& FolderInUsePresenter::Failure() {
  static std::optional<BootFailure> failure;
  return failure;
}

void FolderInUsePresenter::SetFailure(BootFailure failure) { Failure() = std::move(failure); }

void FolderInUsePresenter::Start() {
  const BootFailure failure = Failure().value_or(BootFailure::DataNotLoaded());
  ZorvPopupManager* manager = ZorvPopupManager::InstanceIfAny();
  BootFailurePopup* popup = manager ? manager->Create<BootFailurePopup>(Popup::BootFailurePopup) : nullptr;
  // With no dialog the player would have nothing to answer, so the reason goes to the log and the
  // game quits by itself.
  if (!popup) {
    ZorvDebug::LogError("the notice that the data folder is in use cannot be shown: " + failure.Message());
    engine::Application::Quit();
    return;
  }
  popup->NoEvent = [] { engine::Application::Quit(); };
  popup->Init(failure);
  popup->Show();
}
