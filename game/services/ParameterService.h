#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

// Every tuning number of the game (speeds, costs, timings, rates, default ids) by keyword,
// read from the cached parameter master when the service is made.
// Owned by the game manager; reached through Service::Param() at the point of use.
class ParameterService {
 public:
  ParameterService();

  // Reads the cached parameter list again; a later row with the same keyword wins.
  void CacheMasterData();
  // The number of `Key` (exact, case-sensitive match), or 0 with an error in the log. Callers
  // that need a whole number truncate toward zero.
  float GetParam(std::string_view Key) const;

  std::unordered_map<std::string, float> ParameterDict;
};
