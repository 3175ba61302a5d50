/*
 * Fills the start-up scene in dependency order: managers first, then the camera and the loading
 * canvas, and the presenter at the end.
 */
#include "content/scenes/LoadingScene.h"

#include "content/popups/PopupManagerTemplate.h"
#include "content/scenes/SceneCamera.h"
#include "content/screens/LoadingCanvas.h"
#include "content/sdk/DeviceManagers.h"
#include "engine/core/GameObject.h"
#include "game/boot/LoadingPresenter.h"
#include "game/boot/ZorvGameManager.h"
#include "game/data/ZorvDataManager.h"
#include "game/services/GAManager.h"

void LoadingScene::Build(engine::Scene&) {
  engine::GameObject::Create("ZorvGameManager")->AddComponent<ZorvGameManager>();
  engine::GameObject::Create("ZorvDataManager")->AddComponent<ZorvDataManager>();
  PopupManagerTemplate::Instantiate();
  engine::GameObject::Create("GAManager")->AddComponent<GAManager>();
  DeviceManagers::CreateOnce();
  SceneCamera::CreateMain(SceneCamera::kStartSky);
  LoadingCanvas::Create();
  // Added last, so the managers, the camera and the canvas already exist when the presenter's
  // component is created.
  engine::GameObject::Create("LoadingPresenter")->AddComponent<LoadingPresenter>();
}
