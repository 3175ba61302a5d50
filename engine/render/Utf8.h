#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 decoding for text the UI shows. Malformed bytes become U+FFFD, one per bad sequence,
// and decoding always goes on: a broken text still shows its good characters.
class Utf8 {
 public:
  static constexpr char32_t Replacement = 0xFFFD;

  static std::vector<char32_t> Decode(std::string_view text);
  // Calls `onCodePoint(char32_t)` for each character without building a vector.
  template <typename Fn>
  static void ForEach(std::string_view text, Fn&& onCodePoint) {
    size_t i = 0;
    while (i < text.size()) onCodePoint(Next(text, i));
  }
  // Decodes the character at `index` and moves `index` past it.
  static char32_t Next(std::string_view text, size_t& index);
  static std::string Encode(char32_t codePoint);
};

}  // namespace engine
