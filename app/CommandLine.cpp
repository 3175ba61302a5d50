/*
 * Declares the program's options with CLI11 and parses argv into an AppOptions. Most options are
 * bound straight to its fields; those that need converting, or that switch a default off, go
 * through small functions. Parse calls AddOptions, which declares the general options first and
 * then calls the play and SDK groups, because the play group refers to general options by name.
 */
#include "app/CommandLine.h"

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>

#include "app/ExitCode.h"
#include "engine/platform/Application.h"

// CLI11 keeps references to the fields of `options`, so it must outlive the parse. The defaults
// shown in the help are the values the fields hold at this moment. An option with an environment
// variable takes its value from there only when the command line does not give it.
void CommandLine::AddOptions(CLI::App& app, AppOptions& options) {
  app.add_flag("--headless", options.headless,
               "Run the game without a window: the frames advance as fast as they can be computed, "
               "60 frames per second of game time, and the log goes to stderr");
  app.add_flag("--restore-backup", options.restoreBackup,
               "Put the last good copy of your progress (kept after every start that completed) back in "
               "place of the database, keeping the database it replaces beside it under a new name; "
               "then stop, without a window");
  app.add_option("--data-dir", options.dataDir,
                 "Folder for the player's files (database, preferences, save file); created when "
                 "missing. Default: $XDG_DATA_HOME/plimbo-yard")
      ->envname("PLIMBO_DATA_DIR");
  app.add_option("--lang", options.language,
                 "Language of this run: zh (Chinese) or en (English), or the code of any other "
                 "installed catalogue; the player's choice in the settings is kept as it is. "
                 "Default: the language chosen in the settings, at the first start the system's")
      ->envname("PLIMBO_LANG");
  // 0 is allowed and gives a headless run of no frames at all.
  app.add_option("--seconds", options.seconds, "Game time a headless run lasts, in seconds")
      ->check(CLI::Range(0.0, 1.0e7))
      ->capture_default_str();
  // `needs` looks the name up at once, so --headless has to be declared above this. Without
  // --headless on the command line, --until-scene is an error rather than being ignored.
  app.add_option("--until-scene", options.untilScene,
                 "End a headless run after the first frame of this scene (for example InGame) "
                 "instead of after --seconds")
      ->needs("--headless");
  app.add_option("--server-time-url", options.serverTimeUrl,
                 "Address of the time server that corrects the game clock (http, https or file). "
                 "Default: none, the device clock is used as it is")
      ->envname("PLIMBO_SERVER_TIME_URL");
  app.add_option("--master-url", options.masterUrl,
                 "Address the master data is downloaded from; {0} stands for the master environment "
                 "and {1} for the master (version or game). Default: none")
      ->envname("PLIMBO_MASTER_URL");
  app.add_option("--screenshot", options.screenshotPath,
                 "Draw the game without showing a window (under a private Xvfb when there is no "
                 "display) and write the last frame to this PNG file")
      ->excludes("--headless");
  app.add_option("--frames", options.frames, "Frames of 1/60 s of game time drawn before the screenshot")
      ->check(CLI::Range(1, 100000))
      ->capture_default_str();
  app.add_option_function<std::string>(
         "--size",
         [&options](const std::string& size) {
           // The check below runs before this function, so there is an 'x' with a number on each
           // side. "720x1280" splits at index 3 into 720 and 1280.
           const auto x = size.find('x');
           options.width = std::stoi(size.substr(0, x));
           options.height = std::stoi(size.substr(x + 1));
           options.sizeAsked = true;
         },
         "Window or screenshot size as WIDTHxHEIGHT in pixels (default 540x960)")
      ->check([](const std::string& size) -> std::string {
        int w = 0, h = 0;
        char tail = 0;
        // `tail` catches anything after the height, so exactly two conversions must succeed:
        // "540x960" gives 2, "540" gives 1 and "540x960px" gives 3. The limits then apply to each
        // side on its own.
        if (std::sscanf(size.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192) {
          return "expected WIDTHxHEIGHT, each from 16 to 8192, such as 540x960";
        }
        // No text means the value is accepted; any text is the reason shown to the user.
        return {};
      });
  // The field is true by default and the flag turns it off, so it is set by a function instead of
  // being bound.
  app.add_flag_function(
      "--no-vsync", [&options](std::int64_t) { options.vsync = false; },
      "Show frames as soon as they are drawn instead of at the screen's refresh (for measuring)");
  app.add_flag("-v,--verbose", options.verbose, "Log everything on stderr, not only warnings and errors");
  AddPlayOptions(app, options);
  AddSdkOptions(app, options);
}

// Must run after --seconds, --until-scene and --screenshot are declared on the same `app`:
// excluding a name that is not there throws while the options are being set up, and Parse does not
// catch that error.
void CommandLine::AddPlayOptions(CLI::App& app, AppOptions& options) {
  auto* script = app.add_option("--script", options.scriptPath,
                                "Play this script (one command a line, see the README), headless or in "
                                "the window; the run lasts as long as the script");
  auto* autoplay = app.add_flag("--autoplay", options.autoplay,
                                "Hand the player's character to the bot for --stages stages in a row");
  autoplay->excludes(script);
  // --stages without --autoplay is refused, so a count that nothing would use does not pass
  // unnoticed.
  app.add_option("--stages", options.stages, "Stages the bot plays with --autoplay")
      ->check(CLI::Range(1, 1000000))
      ->needs(autoplay)
      ->capture_default_str();
  // Set through a function so that the optional stays empty when no seed is given; seed 0 is a
  // seed like the others.
  app.add_option_function<std::uint32_t>(
      "--seed", [&options](std::uint32_t seed) { options.seed = seed; },
      "Seed the game's random numbers (0 to 4294967295), so two runs on the same data folder play "
      "the same; default: a different seed each run");
  // A script or the bot decides itself when the run ends, so options that set another end conflict
  // with it.
  for (auto* scripted : {script, autoplay}) {
    scripted->excludes("--seconds")->excludes("--until-scene")->excludes("--screenshot");
  }
}

void CommandLine::AddSdkOptions(CLI::App& app, AppOptions& options) {
  auto& sdk = options.sdk;
  app.add_option("--channel", sdk.channel, "Distribution channel the publisher's SDK reports")
      ->check(CLI::IsMember({"sucai", "common", "vivo", "oppo", "xiaomi"}))
      ->capture_default_str();
  app.add_option_function<std::string>(
      "--ad-ready",
      [&sdk](const std::string& list) {
        // Three states: no set means every position is ready, an empty set means none is, and
        // otherwise only those listed are.
        if (list == "all") {
          sdk.readyPositions.reset();
          return;
        }
        sdk.readyPositions.emplace();
        if (list == "none") return;
        // Empty parts are dropped, so "level_win,,banner" gives two positions. The names are not
        // checked here, and a misspelt one is stored as it is.
        std::stringstream positions(list);
        for (std::string position; std::getline(positions, position, ',');) {
          if (!position.empty()) sdk.readyPositions->insert(position);
        }
      },
      "Ad positions that are ready: 'all' (default), 'none' or a comma-separated list such as "
      "double_mfzs,level_win,banner");
  app.add_option("--ad-video-seconds", sdk.videoSeconds, "Real time a rewarded video plays before it answers")
      ->check(CLI::Range(0.0, 3600.0))
      ->capture_default_str();
  app.add_flag_function(
      "--ad-video-fails", [&sdk](std::int64_t) { sdk.videoSucceeds = false; },
      "Rewarded videos end unwatched, so no reward is paid");
  app.add_flag("--sdk-supports-exit", sdk.supportsExit, "The publisher's SDK has its own exit dialog");
}

// No value means the program goes on. After an error `options` may be partly filled, because rules
// between options are checked after values are stored, so the caller must stop with the code
// returned.
std::optional<int> CommandLine::Parse(int argc, const char* const* argv, AppOptions& options) {
  CLI::App app{"Plimbo Yard: a one-thumb lane-racing game.", "plimbo"};
  app.set_version_flag("--version", "plimbo " + engine::Application::version(), "Print the game's version and stop");
  AddOptions(app, options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help and --version end here with 0; every mistake in the command line is one code.
    return app.exit(error) == 0 ? ExitCode::kSuccess : ExitCode::kFatal;
  }
  return std::nullopt;
}
