/*
 * Turns a colour code into four float channels, or into nothing when it cannot be read. A leading
 * # sends the rest to the hex reader, any other text to the name table. Both work with one packed
 * 32-bit value, red in the top byte and alpha in the lowest, which FromRgba splits and scales to
 * 0..1.
 */
#include "game/util/HtmlColor.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>

namespace {

struct NamedColor {
  const char* name;
  std::uint32_t rgba;
};

constexpr std::array<NamedColor, 22> kNamedColors = {{
    {"red", 0xff0000ff},       {"cyan", 0x00ffffff},    {"blue", 0x0000ffff},   {"darkblue", 0x0000a0ff},
    {"lightblue", 0xadd8e6ff}, {"purple", 0x800080ff},  {"yellow", 0xffff00ff}, {"lime", 0x00ff00ff},
    {"fuchsia", 0xff00ffff},   {"white", 0xffffffff},   {"silver", 0xc0c0c0ff}, {"grey", 0x808080ff},
    {"black", 0x000000ff},     {"orange", 0xffa500ff},  {"brown", 0xa52a2aff},  {"maroon", 0x800000ff},
    {"green", 0x008000ff},     {"olive", 0x808000ff},   {"navy", 0x000080ff},   {"teal", 0x008080ff},
    {"aqua", 0x00ffffff},      {"magenta", 0xff00ffff},
}};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

glm::vec4 FromRgba(std::uint32_t rgba) {
  auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xffu) / 255.0f; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

std::optional<glm::vec4> HtmlColor::Parse(std::string_view code) {
  if (code.empty()) return std::nullopt;
  if (code.front() == '#') return ParseHex(code.substr(1));
  return ParseName(code);
}

std::optional<glm::vec4> HtmlColor::ParseHex(std::string_view digits) {
  const std::size_t n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  std::uint32_t rgba = 0;
  const bool shortForm = n <= 4;
  for (char c : digits) {
    const int value = HexValue(c);
    if (value < 0) return std::nullopt;
    // The factor 17 repeats a short digit so that it fills a byte (0xf * 17 = 0xff): "f80" becomes
    // 0xff8800. A long digit fills half a byte.
    rgba = shortForm ? (rgba << 8) | static_cast<std::uint32_t>(value * 17)
                     : (rgba << 4) | static_cast<std::uint32_t>(value);
  }
  const bool hasAlpha = n == 4 || n == 8;
  // Without alpha digits only 24 bits are filled; the shift makes room for full opacity, 0xff8800
  // becoming 0xff8800ff.
  if (!hasAlpha) rgba = (rgba << 8) | 0xffu;
  return FromRgba(rgba);
}

std::optional<glm::vec4> HtmlColor::ParseName(std::string_view name) {
  std::string lower(name);
  // The table is in lower case. The unsigned char cast matters because std::tolower is undefined
  // for negative values other than EOF.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& named : kNamedColors) {
    if (lower == named.name) return FromRgba(named.rgba);
  }
  return std::nullopt;
}
