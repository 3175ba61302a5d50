#pragma once

#include <cstdint>
#include <string>

// One character of the race as an onlooker sees it.
struct RaceRunnerState {
  // 1 is the user's character, 2, 3, ... the rivals.
  int32_t Id = 0;
  std::string Name;
  int32_t Items = 0;
  // The name of the state it is in (its gimmick, or running, falling, ...).
  std::string State;
  // The field it is on, counted from 1.
  int32_t Field = 0;
  float X = 0.0f;
  float Z = 0.0f;
  bool Clear = false;
  bool Death = false;
  // How far it still has to run to the goal line, as the race's progress strip shows it.
  float DistanceToGoal = 0.0f;
};
