/*
 * Converts between bytes and hexadecimal text, reading either letter case and writing lowercase.
 */
#include "game/data/HexBytes.h"

namespace {

// Returns -1 for any other character, which Decode tests before combining the digits.
int Digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::vector<uint8_t>> HexBytes::Decode(std::string_view hex, size_t size) {
  if (hex.size() % 2 != 0 || hex.size() / 2 > size) return std::nullopt;
  std::vector<uint8_t> bytes(size, 0);
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int high = Digit(hex[i]);
    const int low = Digit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // The first digit is the high half: "7f" gives 7 * 16 + 15 = 127, and Encode splits 127 back
    // into 7 and 15.
    bytes[i / 2] = static_cast<uint8_t>(high * 16 + low);
  }
  return bytes;
}

std::string HexBytes::Encode(const std::vector<uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}
