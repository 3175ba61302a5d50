/*
 * Fills the engine's registries in one pass: four scenes by name, then the sounds, prefabs and
 * panels through the Register function of each content class. Scenes are looked up by the
 * GlobalSceneName constants, so a scene can be loaded only after this has run.
 */
#include "content/GameContent.h"

#include "content/audio/GameSounds.h"
#include "content/audio/ZorvAudioManagerTemplate.h"
#include "content/goal/GoalTemplates.h"
#include "content/popups/ConsentPopupTemplates.h"
#include "content/popups/PopupManagerTemplate.h"
#include "content/popups/PopupTemplates.h"
#include "content/race/RaceContent.h"
#include "content/scenes/FolderInUseScene.h"
#include "content/scenes/InGameScene.h"
#include "content/scenes/LoadingScene.h"
#include "content/scenes/SkinScene.h"
#include "content/screens/RoadMapPanel.h"
#include "content/screens/StageProgressBar.h"
#include "content/sdk/NalvexManagerTemplate.h"
#include "content/services/AttManagerTemplate.h"
#include "content/skin/SkinThumbnails.h"
#include "engine/core/SceneManager.h"
#include "game/core/GlobalSceneName.h"

void GameContent::Register() {
  // The Build function is passed, not called, so registering a scene builds nothing. A new scene
  // needs its own name constant and a line here before LoadScene can find it.
  engine::SceneManager::RegisterScene(GlobalSceneName::Loading, LoadingScene::Build);
  engine::SceneManager::RegisterScene(GlobalSceneName::InGame, InGameScene::Build);
  engine::SceneManager::RegisterScene(GlobalSceneName::Skin, SkinScene::Build);
  engine::SceneManager::RegisterScene(GlobalSceneName::FolderInUse, FolderInUseScene::Build);
  GameSounds::Register();
  ZorvAudioManagerTemplate::Register();
  PopupManagerTemplate::Register();
  PopupTemplates::Register();
  SkinThumbnails::Register();
  RaceContent::Register();
  GoalTemplates::Register();
  ConsentPopupTemplates::Register();
  RoadMapPanel::Register();
  StageProgressBar::Register();
  NalvexManagerTemplate::Register();
  AttManagerTemplate::Register();
}
