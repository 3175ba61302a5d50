#pragma once

class ZorvAudioManager;

// Short path to the audio manager.
class GAM {
 public:
  // The template the first call instantiates when no audio manager exists yet.
  static constexpr const char* kTemplatePath = "Prefabs/Zorv/ZorvAudioManager";

  static ZorvAudioManager* I();
};
