#include "content/scenes/InGameScene.h"

#include "engine/core/Scene.h"

void InGameScene::Build(engine::Scene&) {}
