#pragma once

#include "game/core/Checked.h"

class ZorvAudioManager;

// Short path to the audio manager.
class GAM {
 public:
  // The template the first call instantiates when no audio manager exists yet.
  static constexpr const char* kTemplatePath = "Prefabs/Zorv/ZorvAudioManager";

  // None, with an error in the log, when the template cannot be loaded.
  static Checked<ZorvAudioManager> I();
};
