#pragma once

#include <string>

#include "engine/platform/Application.h"

// The app version every version gate compares against: the game's own release version.
class ZorvAppVersion {
 public:
  static std::string GetAppVersion() { return engine::Application::version(); }
};
