#include "game/popups/ExitView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "game/core/GameReport.h"
#include "game/core/Service.h"
#include "game/sdk/NalvexManager.h"
#include "game/services/PlayerService.h"

namespace {

engine::Button* ChildButton(engine::Transform* root, const char* name) {
  engine::Transform* child = root->Find(name);
  return child ? child->gameObject()->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void ExitView::OnEnable() {
  GameReport::PopupShown(kReportName);
  if (NalvexManager* sdk = NalvexManager::instance.get()) {
    const PlayerService* player = Service::Player().get();
    sdk->OnShowAdPlaque(kExitAdPosition, player ? player->CurrentStageNum() : 1);
  }
  FindSettingPanel();
  if (engine::GameObject* panel = settingPanel.get(); panel && panel->activeSelf()) panel->SetActive(false);
}

void ExitView::OnDisable() { GameReport::PopupHidden(kReportName); }

void ExitView::Start() {
  closeBtn = ChildButton(transform(), kCloseButtonName);
  exitBtn = ChildButton(transform(), kExitButtonName);
  againBtn = ChildButton(transform(), kAgainButtonName);
  if (closeBtn) closeBtn->onClick.AddListener([this] { Hide(); });
  if (againBtn) againBtn->onClick.AddListener([this] { Hide(); });
  if (exitBtn) exitBtn->onClick.AddListener([this] { ExitGame(); });
  FindSettingPanel();
}

void ExitView::Hide() { gameObject()->SetActive(false); }

void ExitView::ExitGame() {
  Hide();
  engine::Application::Quit();
}

void ExitView::FindSettingPanel() {
  if (!settingPanel) settingPanel = engine::GameObject::Find(kSettingPanelName);
}
