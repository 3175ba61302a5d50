/*
 * Reads parameters through the service, checking first that it exists; Int goes through Float.
 */
#include "game/race/RaceParam.h"

#include "game/core/Service.h"
#include "game/services/ParameterService.h"

float RaceParam::Float(const char* keyword) {
  const auto param = Service::Param();
  return param ? param->GetParam(keyword) : 0.0f;
}

int32_t RaceParam::Int(const char* keyword) { return static_cast<int32_t>(Float(keyword)); }
