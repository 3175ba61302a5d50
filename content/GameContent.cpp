#include "content/GameContent.h"

#include "content/scenes/LoadingScene.h"
#include "engine/core/SceneManager.h"
#include "game/core/GlobalSceneName.h"

void GameContent::Register() {
  engine::SceneManager::RegisterScene(GlobalSceneName::Loading, LoadingScene::Build);
}
