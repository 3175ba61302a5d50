/*
 * Creates the popup manager, then the main camera, then the presenter, so the first two exist when
 * the presenter's component is added.
 */
#include "content/scenes/FolderInUseScene.h"

#include "content/popups/PopupManagerTemplate.h"
#include "content/scenes/SceneCamera.h"
#include "engine/core/GameObject.h"
#include "game/boot/FolderInUsePresenter.h"

void FolderInUseScene::Build(engine::Scene&) {
  PopupManagerTemplate::Instantiate();
  SceneCamera::CreateMain(SceneCamera::kStartSky);
  engine::GameObject::Create("FolderInUsePresenter")->AddComponent<FolderInUsePresenter>();
}
