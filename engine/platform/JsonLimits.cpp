/*
 * Measures the nesting of a JSON text in one pass with a counter instead of recursion, so the
 * check itself cannot exhaust the stack.
 */
#include "engine/platform/JsonLimits.h"

namespace engine {

std::size_t JsonLimits::NestingDepth(std::string_view text, std::size_t limit) {
  std::size_t depth = 0;
  std::size_t deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;  // the escaped character cannot end the string
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
      if (deepest > limit) return deepest;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // An unmatched closing bracket is ignored, because the unsigned depth would wrap below zero.
      --depth;
    }
  }
  return deepest;
}

}  // namespace engine
