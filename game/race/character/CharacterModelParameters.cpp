/*
 * Reads the stock limit from the parameter service and falls back to the default without one.
 */
#include "game/race/character/CharacterModelParameters.h"

#include "game/core/Service.h"
#include "game/services/ParameterService.h"

CharacterModelParameters CharacterModelParameters::FromService() {
  const auto param = Service::Param();
  if (!param) return {};
  return {.maxStockItemCount = static_cast<int32_t>(param->GetParam("max_stock_item_count"))};
}
