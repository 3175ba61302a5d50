/*
 * Escapes control characters and backslashes byte by byte, in one pass.
 */
#include "app/ScriptText.h"

#include <array>

std::string ScriptText::Printable(std::string_view text) {
  static constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    // Unsigned, because a plain char may be negative: 0xc3 would then count as below 0x20 and
    // index kHex out of range.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      shown += "\\\\";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (c == '\r') {
      shown += "\\r";
    } else if (c == '\n') {
      shown += "\\n";
    } else if (byte < 0x20 || byte == 0x7f) {
      shown += "\\x";
      // High digit first: 0x1b gives 1, then b.
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xf];
    } else {
      shown += c;
    }
  }
  return shown;
}
