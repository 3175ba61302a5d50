/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, accepting input whose
 * padding was left off.
 */
#include "game/data/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

std::string Base64::Encode(const std::vector<uint8_t>& bytes) {
  // Four characters per started group of three bytes, plus the terminator OpenSSL writes: 4 bytes
  // need 8 + 1.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(std::max(written, 0)));
  return out;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
  std::string padded(text);
  const size_t remainder = padded.size() % 4;
  // A single leftover character holds six bits, too few for a byte.
  if (remainder == 1) return std::nullopt;
  if (remainder != 0) padded.append(4 - remainder, '=');
  if (padded.empty()) return std::vector<uint8_t>{};
  std::vector<uint8_t> bytes(padded.size() / 4 * 3);
  const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(padded.data()),
                                      static_cast<int>(padded.size()));
  if (decoded < 0) return std::nullopt;
  // OpenSSL counts each padding character as a zero byte.
  size_t padding = 0;
  for (size_t i = padded.size(); i > 0 && padded[i - 1] == '='; --i) ++padding;
  if (padding > 2) return std::nullopt;
  // "QUI" is padded to "QUI=", decodes to 3 bytes and keeps 3 - 1 = 2.
  bytes.resize(static_cast<size_t>(decoded) - padding);
  return bytes;
}
