#pragma once

#include <memory>
#include <string>
#include <utility>

#include "content/popups/ConsentPopupTemplates.h"
#include "content/popups/PopupManagerTemplate.h"
#include "content/popups/PopupTemplates.h"
#include "content/screens/RoadMapPanel.h"
#include "content/screens/StageProgressBar.h"
#include "content/sdk/DeviceManagers.h"
#include "content/sdk/NalvexManagerTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/sdk/AndroidBridge.h"
#include "game/sdk/NalvexManager.h"
#include "game/sdk/NativeEnvironment.h"
#include "game/sdk/desktop/DesktopSdkSimulator.h"
#include "tests/support/BootedGame.h"
#include "tests/support/LogCapture.h"

// The game booted on a real encrypted database (BootedGame) with the desktop stand-in of the
// publisher's SDK, its screen object (with the exit dialog), the popup manager and the screen
// templates, and a canvas in the race scene to build screens on.
class ScreenTestScene {
 public:
  // Videos on a channel that plays them, a tenth of a second long.
  static Nalvex::DesktopSdkConfig FastVideos(bool succeed = true) {
    Nalvex::DesktopSdkConfig config;
    config.channel = "vivo";
    config.videoSeconds = 0.1;
    config.videoSucceeds = succeed;
    return config;
  }

  ScreenTestScene() : ScreenTestScene(FastVideos()) {}
  explicit ScreenTestScene(Nalvex::DesktopSdkConfig config) {
    engine::Ui::SetScreenSize({540.0f, 960.0f});
    device = Nalvex::DesktopSdkSimulator::Install(std::move(config));
    RegisterTemplates();
    game = std::make_unique<BootedGame>();
    BuildScene();
  }
  ~ScreenTestScene() {
    game.reset();
    Nalvex::NativeEnvironment::Clear();
    Nalvex::AndroidBridge::Release();
  }

  // Boots again on the same folder, as a new process would, and builds the scene anew.
  void Restart() {
    game->Restart();
    BuildScene();
  }

  engine::GameObject& canvas() { return *canvas_; }

  LogCapture log;
  std::shared_ptr<Nalvex::DesktopSdkSimulator> device;
  std::unique_ptr<BootedGame> game;

 private:
  static void RegisterTemplates() {
    PopupManagerTemplate::Register();
    PopupTemplates::Register();
    ConsentPopupTemplates::Register();
    RoadMapPanel::Register();
    StageProgressBar::Register();
    NalvexManagerTemplate::Register();
  }

  void BuildScene() {
    if (!ZorvPopupManager::InstanceIfAny()) PopupManagerTemplate::Instantiate();
    DeviceManagers::CreateOnce();
    canvas_ = engine::GameObject::Create("TestCanvas");
    canvas_->AddComponent<engine::Canvas>();
    canvas_->AddComponent<engine::CanvasScaler>();
    canvas_->AddComponent<engine::RectTransform>();
  }

  engine::GameObject* canvas_ = nullptr;
};
