#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/ScriptCommand.h"

// Reads a play script: one command a line, `#` at the start of a word begins a comment to the end
// of the line, blank lines are skipped, times are seconds of game time.
//
//   wait S                      until scene NAME [S]       until event NAME [S]
//   until state NAME [S]        until button NAME [S]      click NAME
//   stick X Y                   press [X Y]                release
//   key NAME down|up            type NAME TEXT             autoplay on|off
//   dump                        screenshot FILE            quit
//
// The whole script is checked before anything runs: a line that is not a command throws a
// ScriptError naming the script and the line.
class ScriptParser {
 public:
  static std::vector<ScriptCommand> ParseFile(const std::filesystem::path& file);
  // `origin` names the script in messages.
  static std::vector<ScriptCommand> Parse(const std::string& script, const std::string& origin);
};
