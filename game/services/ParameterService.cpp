/*
 * Copies the master parameter list into a keyword lookup at construction; later changes to the
 * list show only after CacheMasterData runs again.
 */
#include "game/services/ParameterService.h"

#include "game/core/GD.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/data/entity/ParameterEntity.h"
#include "game/util/ZorvDebug.h"

ParameterService::ParameterService() { CacheMasterData(); }

void ParameterService::CacheMasterData() {
  ParameterDict.clear();
  for (const auto& entity : GD::M()->ParameterList) {
    // For a repeated keyword the last row wins.
    ParameterDict[entity.Keyword] = entity.Number;
  }
}

float ParameterService::GetParam(std::string_view Key) const {
  const auto found = ParameterDict.find(std::string(Key));
  if (found != ParameterDict.end()) return found->second;
  ZorvDebug::LogError(std::string("[Master] no parameter ").append(Key));
  // A missing keyword is logged and reads as zero.
  return 0.0f;
}
