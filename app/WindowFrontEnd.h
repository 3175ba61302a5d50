#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/AppOptions.h"

// Runs the game in the desktop window (or draws a screenshot) through the window module that
// sits beside the executable. The module, and with it SDL and OpenGL, is loaded only here, so a
// headless run never loads them.
class WindowFrontEnd {
 public:
  explicit WindowFrontEnd(AppOptions options);

  // The exit code, or nothing when no window can be had here (the module cannot be loaded, or
  // it cannot open a window): the reason has been printed in one line.
  std::optional<int> Run();

  // Where the module is looked for: where the install puts it, else the build's app/ folder.
  static std::filesystem::path ModulePath();

 private:
  AppOptions options_;
};
