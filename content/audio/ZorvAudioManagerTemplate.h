#pragma once

// The object template GAM::I() instantiates when no audio manager exists yet:
// "Prefabs/Zorv/ZorvAudioManager", an object with the manager and its two sources.
class ZorvAudioManagerTemplate {
 public:
  static constexpr const char* kPath = "Prefabs/Zorv/ZorvAudioManager";
  static void Register();
};
