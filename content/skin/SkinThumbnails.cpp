/*
 * Registers two sprites per skin name, a picture and a silhouette, both made from the same model.
 * The nested loop pairs each folder with the look it holds.
 */
#include "content/skin/SkinThumbnails.h"

#include <string>

#include "content/race/SkinTemplates.h"
#include "engine/platform/Resources.h"
#include "engine/render/Sprite.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"

void SkinThumbnails::Register() {
  using Look = engine::Sprite::ModelLook;
  for (const std::string& name : SkinTemplates::Names()) {
    const std::string model = ZorvResource::FullPath(std::string(ResourcesData::SkinPath) + "/" + name);
    for (const auto& [folder, look] : {std::pair{ResourcesData::SkinThumbPath, Look::Picture},
                                       std::pair{ResourcesData::SkinSilhouettePath, Look::Silhouette}}) {
      const std::string path = std::string(folder) + "/" + name;
      // The short path is handed to the sprite, while the full path is the key it is registered
      // under.
      engine::Resources::Register<engine::Sprite>(ZorvResource::FullPath(path),
                                                  engine::Sprite::OfModel(path, model, look));
    }
  }
}
