#pragma once

#include "game/util/VibrateType.h"

class CharacterModel;

// The gimmicks shake the phone for the user's own character only; rivals never vibrate.
class UserVibration {
 public:
  static void Play(const CharacterModel& charaModel, VibrateType type);
};
