#pragma once

#include <optional>

#include "app/AppOptions.h"
#include "app/HeadlessDriver.h"
#include "app/window/WindowScript.h"
#include "engine/core/Runtime.h"
#include "render/WindowDriver.h"

// The game in a browser page: the window front-end drawing into the page's canvas, one frame
// per animation frame of the browser (the page never blocks), booted exactly as the desktop
// window is. Hidden, the page pauses the game (which saves) and writes the player's folder back
// to the browser's storage.
class WebGame {
 public:
  explicit WebGame(AppOptions options);
  ~WebGame();
  WebGame(const WebGame&) = delete;
  WebGame& operator=(const WebGame&) = delete;

  // Opens the canvas and boots the game; false, with the reason printed, when it cannot.
  bool Start();
  // One frame of `elapsedSeconds` of wall-clock time; false once the game has ended.
  bool Frame(double elapsedSeconds);
  // The exit code of a game that has ended (a script's, or 0).
  int exitCode() const;

 private:
  void OnPageShown(bool shown);

  AppOptions options_;
  HeadlessDriver boot_;
  engine::Runtime runtime_;
  render::WindowDriver driver_;
  std::optional<WindowScript> script_;
  std::optional<int> folderInUseExit_;
  bool shown_ = true;
  bool ended_ = false;
};
