#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/data/DownloadTypes.h"

// Whether the values of a master text are ones the game can compute with, before any of it is
// imported. Every column the game reads must be there in each of its tables, each cell of the
// kind its field takes, and in a range that makes sense for it: counts, prices and rewards from
// 0 to the largest 32-bit integer, roulette cells within ±1000 items, times and speeds above 0,
// shares from 0 to 1, parameters within what a float holds as a whole number (camera offsets may
// be negative); and the tables a start cannot do without, when the text replaces them, not empty
// (a table it leaves out keeps its rows). A downloaded master that fails is refused as a whole.
class MasterValueCheck {
 public:
  using Node = nlohmann::ordered_json;

  // Nothing when `gameMaster` (the "gameMaster" object of a `type` master) passes; else the
  // first fault, naming the table, the row (from 1), the column and the value.
  static std::optional<std::string> Check(DownloadTypes type, const Node& gameMaster);
};
