#pragma once

#include <cstdint>

#include "engine/reactive/IObservable.h"

class CharacterModel;

// Tells the race's screen that the user was held back at its own gimmick for want of items (a
// wall to break, a weight to lift, a plot to pull), and how many more it needs. Rivals are not
// told about: the message is the player's.
//
//   ItemShortage::Report(model, cost - model.ItemCount());
//   ItemShortage::Reports().Subscribe([](int32_t missing) { ... }).AddTo(this);
class ItemShortage {
 public:
  // Nothing for a rival's model or a shortage of 0 or less.
  static void Report(const CharacterModel& model, int32_t missing);
  static engine::IObservable<int32_t> Reports();
};
