#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// AES-256 in CBC mode with PKCS#7 padding, over OpenSSL's EVP interface.
class AesCbc {
 public:
  static constexpr size_t KeySize = 32;
  static constexpr size_t IvSize = 16;

  // Nothing when the key or vector has the wrong size or the ciphertext does not decrypt.
  static std::optional<std::vector<uint8_t>> Decrypt(const std::vector<uint8_t>& ciphertext,
                                                     const std::vector<uint8_t>& key, const std::vector<uint8_t>& iv);
  static std::optional<std::vector<uint8_t>> Encrypt(const std::vector<uint8_t>& plaintext,
                                                     const std::vector<uint8_t>& key, const std::vector<uint8_t>& iv);
};
