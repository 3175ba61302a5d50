#pragma once

#include <cstdint>

// The tuning numbers a character model uses, read once when the character is set up for a stage
// and handed to CharacterModel::Init; the model itself reads no service.
//
//   model->Init(CharacterModelParameters::FromService());   // in the game
//   model.Init({.maxStockItemCount = 20});                  // in a test
struct CharacterModelParameters {
  // The most items a character can carry.
  int32_t maxStockItemCount = 0;

  // "max_stock_item_count" of the parameter service, truncated toward zero; 0 without a service.
  static CharacterModelParameters FromService();
};
