#pragma once

#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "game/sdk/AndroidBridge.h"
#include "game/sdk/NativeEnvironment.h"
#include "game/sdk/desktop/DesktopSdkSimulator.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

// A runtime with the desktop device side installed, its records in a temporary folder.
class SdkFixture {
 public:
  explicit SdkFixture(Nalvex::DesktopSdkConfig config = {}) {
    engine::Application::SetPersistentDataPath(folder.path());
    engine::AudioListener::SetPause(false);
    device = Nalvex::DesktopSdkSimulator::Install(std::move(config));
  }
  ~SdkFixture() {
    Nalvex::NativeEnvironment::Clear();
    Nalvex::AndroidBridge::Release();
    engine::AudioListener::SetPause(false);
    engine::Application::SetPersistentDataPath({});
  }

  // Steps frames of 1/60 s until `seconds` of real time have passed.
  void StepSeconds(double seconds) {
    const int frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) runtime.Step(1.0 / 60.0);
  }

  LogCapture log;
  TempDir folder;
  engine::Runtime runtime;
  std::shared_ptr<Nalvex::DesktopSdkSimulator> device;
};
