#pragma once

#include <optional>
#include <string_view>

#include <glm/vec4.hpp>

// Reads the colour codes of master words: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits
// in either case) or one of the rich-text colour names ("red", "teal", ...). Channels are 0..1.
class HtmlColor {
 public:
  static std::optional<glm::vec4> Parse(std::string_view code);

 private:
  static std::optional<glm::vec4> ParseHex(std::string_view digits);
  static std::optional<glm::vec4> ParseName(std::string_view name);
};
