#pragma once

#include <optional>

#include "app/AppOptions.h"

namespace CLI {
class App;
}

// The command line of `plimbo`.
class CommandLine {
 public:
  // Declares every option on `app`, bound to `options`.
  static void AddOptions(CLI::App& app, AppOptions& options);
  // Scripts, the bot and the random seed.
  static void AddPlayOptions(CLI::App& app, AppOptions& options);
  // The desktop stand-in for the publisher's SDK: channel, ready ads, video length and outcome.
  static void AddSdkOptions(CLI::App& app, AppOptions& options);
  // Fills `options` from argv. Returns an exit code when the program should stop at once: 0
  // after --help, non-zero (with the reason on stderr) for a bad command line.
  static std::optional<int> Parse(int argc, const char* const* argv, AppOptions& options);
};
