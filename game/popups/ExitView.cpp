/*
 * Runs the exit question through the panel's own active state. Activating it holds the race,
 * reports the popup, asks for the ad and closes the settings; deactivating it undoes the hold and
 * the report. The buttons therefore only need to hide the panel, and Start finds them by name.
 */
#include "game/popups/ExitView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "game/core/GameReport.h"
#include "game/core/GameStandstill.h"
#include "game/core/Service.h"
#include "game/sdk/NalvexManager.h"
#include "game/services/PlayerService.h"

namespace {

// The button of that name anywhere below the panel.
engine::Button* ChildButton(const engine::GameObject& panel, const char* name) {
  for (engine::Button* button : panel.GetComponentsInChildren<engine::Button>(true)) {
    if (button->gameObject()->name() == name) return button;
  }
  // A missing button is allowed: Start binds only those it found.
  return nullptr;
}

}  // namespace

// The race stands still behind the question and goes on once it is answered "play on".
void ExitView::OnEnable() {
  GameStandstill::Hold(StandstillReason::ExitDialog);
  GameReport::PopupShown(kReportName);
  if (NalvexManager* sdk = NalvexManager::instance.get()) {
    const PlayerService* player = Service::Player().get();
    // Without a player service the ad is reported for stage 1.
    sdk->OnShowAdPlaque(kExitAdPosition, player ? player->CurrentStageNum() : 1);
  }
  FindSettingPanel();
  if (engine::GameObject* panel = settingPanel.get(); panel && panel->activeSelf()) panel->SetActive(false);
}

void ExitView::OnDisable() {
  GameReport::PopupHidden(kReportName);
  GameStandstill::Release(StandstillReason::ExitDialog);
}

void ExitView::Start() {
  closeBtn = ChildButton(*gameObject(), kCloseButtonName);
  exitBtn = ChildButton(*gameObject(), kExitButtonName);
  againBtn = ChildButton(*gameObject(), kAgainButtonName);
  if (closeBtn) closeBtn->onClick.AddListener([this] { Hide(); });
  if (againBtn) againBtn->onClick.AddListener([this] { Hide(); });
  if (exitBtn) exitBtn->onClick.AddListener([this] { ExitGame(); });
  FindSettingPanel();
}

void ExitView::Hide() { gameObject()->SetActive(false); }

void ExitView::ExitGame() {
  // Hiding first lets OnDisable report the popup hidden and release the race before the quit is
  // requested.
  Hide();
  engine::Application::Quit();
}

void ExitView::FindSettingPanel() {
  // Searches only while the reference is empty, so a panel already found is kept.
  if (!settingPanel) settingPanel = engine::GameObject::Find(kSettingPanelName);
}
