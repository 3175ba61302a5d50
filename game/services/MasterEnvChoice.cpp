/*
 * Translates between an optional environment and the record's text column; the static flag tells a
 * none stored in this process from an empty text.
 */
#include "game/services/MasterEnvChoice.h"

#include "game/data/entity/PlayerEntity.h"

std::optional<std::string> MasterEnvChoice::Stored(const PlayerEntity& record) {
  if (noneChosen_ && record.MasterEnv.empty()) return std::nullopt;
  return record.MasterEnv;
}

void MasterEnvChoice::Store(PlayerEntity& record, const std::optional<std::string>& env) {
  noneChosen_ = !env.has_value();
  record.MasterEnv = env.value_or("");
}

void MasterEnvChoice::Forget() { noneChosen_ = false; }
