#pragma once

#include <string>
#include <string_view>

// Script text as messages show it: a script may hold any bytes, and a control character echoed
// raw could move the cursor or recolour the terminal it is printed on.
class ScriptText {
 public:
  // `text` with every control character (below 0x20, and 0x7f) written as \t, \r, \n or \xNN,
  // and each backslash doubled so the escapes read back unambiguously; other bytes as they are.
  static std::string Printable(std::string_view text);
};
