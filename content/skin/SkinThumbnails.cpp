#include "content/skin/SkinThumbnails.h"

#include <string>

#include "content/race/SkinTemplates.h"
#include "engine/platform/Resources.h"
#include "engine/render/Sprite.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"

void SkinThumbnails::Register() {
  for (const std::string& name : SkinTemplates::Names()) {
    for (const char* folder : {ResourcesData::SkinThumbPath, ResourcesData::SkinSilhouettePath}) {
      const std::string path = std::string(folder) + "/" + name;
      engine::Resources::Register<engine::Sprite>(ZorvResource::FullPath(path), engine::Sprite::Named(path));
    }
  }
}
