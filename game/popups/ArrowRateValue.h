#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace engine {
class GameObject;
}

// One segment of the clear dialog's multiplier gauge.
struct ArrowRateValue {
  // Width of the segment in percent of the half circle (the widths add up to 100).
  float Rate = 0;
  // Coins are multiplied by this while the needle stands over the segment.
  int MagnifyRate = 1;
  engine::Ref<engine::GameObject> Cell;
  // The segment's highlight, shown while the needle is over it.
  engine::Ref<engine::Image> CellOn;
};
