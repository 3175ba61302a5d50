#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Standard Base64 (with or without its '=' padding) over OpenSSL.
class Base64 {
 public:
  static std::string Encode(const std::vector<uint8_t>& bytes);
  // Nothing when the text is not Base64.
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};
