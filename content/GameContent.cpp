#include "content/GameContent.h"

#include "content/audio/GameSounds.h"
#include "content/audio/ZorvAudioManagerTemplate.h"
#include "content/popups/PopupManagerTemplate.h"
#include "content/popups/PopupTemplates.h"
#include "content/scenes/LoadingScene.h"
#include "engine/core/SceneManager.h"
#include "game/core/GlobalSceneName.h"

void GameContent::Register() {
  engine::SceneManager::RegisterScene(GlobalSceneName::Loading, LoadingScene::Build);
  GameSounds::Register();
  ZorvAudioManagerTemplate::Register();
  PopupManagerTemplate::Register();
  PopupTemplates::Register();
}
