/*
 * Builds in-memory stage, order and named rows whose values follow from the arguments, so a test
 * can work out the coins, parameters or ranks it expects.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/entity/FieldEntity.h"
#include "game/data/entity/GimmickEntity.h"
#include "game/data/entity/StageEntity.h"
#include "game/data/entity/StageOrderEntity.h"

// Small master rows for the stage tests. The app is version 1.0.0, so "10.0.0" is locked.
inline constexpr const char* kLockedVersion = "10.0.0";

// Item thresholds rise and time thresholds fall from bronze to gold, since more items and less
// time are better.
inline StageEntity MakeStage(int32_t id, const std::string& version = "1.0.0") {
  StageEntity stage;
  stage.Id = id;
  stage.BronzeItemCount = 10;
  stage.SilverItemCount = 20;
  stage.GoldItemCount = 30;
  stage.BronzeClearTime = 60;
  stage.SilverClearTime = 45;
  stage.GoldClearTime = 30;
  stage.VersionAndroid = version;
  return stage;
}

// Amounts are derived from the id, so a result shows which order it came from: order 3 has 30
// coins, skin parameter 3 and item parameter 6.
inline StageOrderEntity MakeOrder(int32_t id, int32_t stageId) {
  StageOrderEntity order;
  order.Id = id;
  order.Coin = 10 * id;
  order.NormalSkinParameter = id;
  order.ItemParameter = 2 * id;
  order.StageId = stageId;
  return order;
}

template <class Entity>
Entity MakeNamed(int32_t id, const std::string& version = "1.0.0") {
  Entity row;
  row.Id = id;
  row.Name = "Row" + std::to_string(id);
  row.VersionAndroid = version;
  return row;
}
