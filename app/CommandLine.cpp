#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

void CommandLine::AddOptions(CLI::App& app, AppOptions& options) {
  app.add_flag("--headless", options.headless,
               "Run the game without a window: the frames advance as fast as they can be computed, "
               "60 frames per second of game time, and the log goes to stderr");
  app.add_option("--data-dir", options.dataDir,
                 "Folder for the player's files (database, preferences, save file); created when "
                 "missing. Default: $XDG_DATA_HOME/plimbo-yard")
      ->envname("PLIMBO_DATA_DIR");
  app.add_option("--seconds", options.seconds, "Game time a headless run lasts, in seconds")
      ->check(CLI::Range(0.0, 1.0e7))
      ->capture_default_str();
  app.add_option("--server-time-url", options.serverTimeUrl,
                 "Address of the time server that corrects the game clock (http, https or file). "
                 "Default: none, the device clock is used as it is")
      ->envname("PLIMBO_SERVER_TIME_URL");
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv, AppOptions& options) {
  CLI::App app{"Plimbo Yard: a one-thumb lane-racing game.", "plimbo"};
  AddOptions(app, options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int code = app.exit(error);
    return code;
  }
  return std::nullopt;
}
