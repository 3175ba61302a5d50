#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/core/RaceRunnerState.h"

// What the race of the scene can tell about itself at any moment. The in-game presenter
// provides it while its scene lives (GameReport::SetRaceState).
class IRaceStateProvider {
 public:
  virtual ~IRaceStateProvider() = default;

  // The stage order being played.
  virtual std::optional<int32_t> Order() const = 0;
  virtual std::optional<RaceRunnerState> User() const = 0;
  // In creation order.
  virtual std::vector<RaceRunnerState> Rivals() const = 0;
};
