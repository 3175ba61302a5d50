#pragma once

#include "game/util/DateTime.h"

// A lap timer over the engine's game time: each GetElapsedGameTime measures one lap.
class ZorvTimer {
 public:
  void Start();
  float GetElapsedGameTime();

  DateTime ApplicationLaunchRealTime;
  float CurrentGameTime = 0.0f;
};
