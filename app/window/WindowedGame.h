#pragma once

#include <optional>

#include "app/AppOptions.h"

// Runs the game in the desktop window (or draws a screenshot), booting it exactly as the
// headless run does.
class WindowedGame {
 public:
  explicit WindowedGame(AppOptions options);

  // The exit code, or nothing when no window can be had here: the reason has been printed in
  // one line and the caller runs headless instead.
  std::optional<int> Run();

 private:
  AppOptions options_;
};
