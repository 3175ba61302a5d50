#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/sdk/desktop/DesktopSdkConfig.h"

// What the command line asked for.
struct AppOptions {
  bool scripted() const { return !scriptPath.empty() || autoplay; }

  bool headless = false;
  // Put the last good copy of the progress back in place of the database, then stop.
  bool restoreBackup = false;
  // Where the player's files live; empty means the platform default.
  std::string dataDir;
  // Game time a headless run lasts.
  double seconds = 10.0;
  // A headless run ends after the first frame of this scene; empty means it runs all `seconds`.
  std::string untilScene;
  // The time server's address; empty means no server is configured.
  std::string serverTimeUrl;
  // The master download address format; empty means no master server is configured.
  std::string masterUrl;
  // Window mode: a PNG of the last of `frames` frames is written here instead of showing a window.
  std::string screenshotPath;
  int frames = 30;
  // Window or screenshot size in pixels (portrait by default).
  int width = 540;
  int height = 960;
  // --size was given: it wins over the size the window had last time.
  bool sizeAsked = false;
  // A play script to run (see ScriptParser), or a bot that plays `stages` stages in a row.
  std::string scriptPath;
  bool autoplay = false;
  int stages = 1;
  // Seeds the game's random numbers, so two runs on the same data play the same.
  std::optional<std::uint32_t> seed;
  // The language of this run ("zh", "en", or any catalogue's code); empty: the player's own.
  std::string language;
  // Every log message on stderr, not only warnings and errors.
  bool verbose = false;
  // The window waits for the screen's refresh before it shows a frame; off lets a measurement
  // run as fast as it can draw.
  bool vsync = true;
  // How the publisher's device side behaves on the desktop (--channel, --ad-...).
  Nalvex::DesktopSdkConfig sdk;
};
