/*
 * Mirrors the manager's pause stream onto the button and the panel for as long as this component
 * lives; a press looks the manager up again instead of keeping the pointer.
 */
#include "game/ingame/InGamePauseView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/boot/ZorvGameManager.h"
#include "game/core/GM.h"

void InGamePauseView::Start() {
  auto manager = GM::I();
  if (!manager || !ResumeBtn) return;
  manager->InGamePauseChanges()
      .Subscribe([this](bool paused) {
        if (ResumeBtn) ResumeBtn->gameObject()->SetActive(paused);
        if (PausePanel) PausePanel->SetActive(paused);
      })
      .AddTo(this);
  ResumeBtn->onClick.AddListener([] {
    if (auto current = GM::I()) current->ResumeRace();
  });
}
