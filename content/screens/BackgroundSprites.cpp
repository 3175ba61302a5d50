/*
 * Registers a named sprite under each full resource path that later loads by a background's name
 * will ask for.
 */
#include "content/screens/BackgroundSprites.h"

#include <string>

#include "engine/platform/Resources.h"
#include "engine/render/Sprite.h"
#include "game/core/GD.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/data/entity/BgEntity.h"

namespace {

void RegisterSprite(const std::string& path) {
  const std::string full = ZorvResource::FullPath(path);
  // A path that already loads is left alone, so calling this again, or listing a name twice,
  // replaces nothing.
  if (!engine::Resources::Load<engine::Sprite>(full)) {
    engine::Resources::Register<engine::Sprite>(full, engine::Sprite::Named(path));
  }
}

void RegisterBackground(const std::string& name) {
  RegisterSprite(std::string(ResourcesData::BgThumbPath) + "/" + name);
  for (int digit = 1; digit <= 3; ++digit) {
    RegisterSprite(std::string(ResourcesData::StageThumbPath) + "/" + name + std::to_string(digit));
  }
}

}  // namespace

void BackgroundSprites::RegisterForMasters() {
  // Registered ahead of the null check, so the random pictures are there even without a model.
  RegisterBackground("Random");
  const ZorvDataManagerModel* model = GD::M().get();
  if (!model) return;
  for (const BgEntity& bg : model->BgList) RegisterBackground(bg.Name);
}
