/*
 * Registers one background prefab for each area name FieldTemplates lists, with AreaDecor::Land as
 * its builder.
 */
#include "content/race/BgTemplates.h"

#include <memory>
#include <string>

#include "content/race/AreaDecor.h"
#include "content/race/FieldTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Resources.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"

void BgTemplates::Register() {
  for (const std::string& area : FieldTemplates::AreaNames()) {
    // The builder holds its own copy of the area name, so it can run after this loop has ended.
    engine::Resources::Register<engine::Prefab>(
        ZorvResource::FullPath(std::string(ResourcesData::BgPath) + "/" + area),
        std::make_shared<engine::Prefab>(area, [area](engine::GameObject& root) { AreaDecor::Land(root, area); }));
  }
}
