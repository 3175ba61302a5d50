#include "content/scenes/LoadingScene.h"

#include "engine/core/GameObject.h"

void LoadingScene::Build(engine::Scene&) {}
