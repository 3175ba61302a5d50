/*
 * Both directions share one helper that checks the sizes, runs OpenSSL's cipher in a context freed
 * on each return path, and gives nothing on failure.
 */
#include "game/data/AesCbc.h"

#include <openssl/evp.h>

#include <memory>

namespace {

std::optional<std::vector<uint8_t>> Run(bool encrypt, const std::vector<uint8_t>& input,
                                        const std::vector<uint8_t>& key, const std::vector<uint8_t>& iv) {
  if (key.size() != AesCbc::KeySize || iv.size() != AesCbc::IvSize) return std::nullopt;
  // Even an empty plaintext is padded to a full block, so a valid ciphertext is never empty and
  // its length is a multiple of 16.
  if (!encrypt && (input.empty() || input.size() % AesCbc::IvSize != 0)) return std::nullopt;
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!context ||
      EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
    return std::nullopt;
  }
  // The extra block leaves room for padding: 32 bytes encrypt to 48. The final resize trims the
  // rest.
  std::vector<uint8_t> output(input.size() + AesCbc::IvSize);
  int written = 0;
  if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
    return std::nullopt;
  }
  int last = 0;
  // When decrypting, this is where bad padding is detected, which is how a wrong key usually
  // shows.
  if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) return std::nullopt;
  output.resize(static_cast<size_t>(written + last));
  return output;
}

}  // namespace

std::optional<std::vector<uint8_t>> AesCbc::Decrypt(const std::vector<uint8_t>& ciphertext,
                                                    const std::vector<uint8_t>& key, const std::vector<uint8_t>& iv) {
  return Run(false, ciphertext, key, iv);
}

std::optional<std::vector<uint8_t>> AesCbc::Encrypt(const std::vector<uint8_t>& plaintext,
                                                    const std::vector<uint8_t>& key, const std::vector<uint8_t>& iv) {
  return Run(true, plaintext, key, iv);
}
