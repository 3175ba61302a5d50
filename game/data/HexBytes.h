#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Key material written as hexadecimal text, two digits per byte.
class HexBytes {
 public:
  // `size` bytes; a shorter text leaves the remaining bytes 0. Nothing for a text with an odd
  // number of digits, a non-hexadecimal character, or more than `size` bytes.
  static std::optional<std::vector<uint8_t>> Decode(std::string_view hex, size_t size);
  static std::string Encode(const std::vector<uint8_t>& bytes);
};
