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
// The whole script is checked before anything runs: a line that is not a command, or a time
// longer than ScriptCommand::kMaxSeconds, throws a ScriptError naming the script and the line.
class ScriptParser {
 public:
  // The largest script file read.
  static constexpr size_t kMaxFileBytes = 1 << 20;

  // Reads and parses a script file. Only a regular file of at most kMaxFileBytes is read: a
  // folder, a pipe or a device throws a ScriptError naming the file at once.
  static std::vector<ScriptCommand> ParseFile(const std::filesystem::path& file);
  static std::string ReadFile(const std::filesystem::path& file);
  // `origin` names the script in messages.
  static std::vector<ScriptCommand> Parse(const std::string& script, const std::string& origin);
};
