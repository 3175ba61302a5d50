#pragma once

#include <string>

// What the command line asked for.
struct AppOptions {
  bool headless = false;
  // Where the player's files live; empty means the platform default.
  std::string dataDir;
  // Game time a headless run lasts.
  double seconds = 10.0;
  // The time server's address; empty means no server is configured.
  std::string serverTimeUrl;
};
