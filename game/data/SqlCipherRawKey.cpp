/*
 * Builds the raw key text for a database file from its passphrase and salt. ForFile gets the salt
 * from SaltFor, passes it to Derive, and joins key and salt as hexadecimal text. Derive computes
 * two digest-sized blocks in parallel and cuts them to the key length. A failed step ends in no
 * key text instead of a partial one.
 */
#include "game/data/SqlCipherRawKey.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <future>
#include <memory>

#include "engine/platform/BackgroundWork.h"

namespace {

constexpr int kDigestBytes = 20;  // SHA-1
constexpr const char* kHex = "0123456789ABCDEF";

using Block = std::array<unsigned char, kDigestBytes>;

// Lets unique_ptr free the OpenSSL objects on the early returns as well.
struct MacDeleter {
  void operator()(EVP_MAC* mac) const { EVP_MAC_free(mac); }
  void operator()(EVP_MAC_CTX* context) const { EVP_MAC_CTX_free(context); }
};

// One block of PBKDF2: T_i = U_1 ^ U_2 ^ ... ^ U_rounds, U_1 = HMAC(P, S || INT(i)),
// U_j = HMAC(P, U_{j-1}). The HMAC context keeps the keyed state; each round re-starts it.
std::optional<Block> DeriveBlock(const std::string& passphrase, const std::string& salt, uint32_t index) {
  const std::unique_ptr<EVP_MAC, MacDeleter> mac(EVP_MAC_fetch(nullptr, "HMAC", nullptr));
  if (!mac) return std::nullopt;
  const std::unique_ptr<EVP_MAC_CTX, MacDeleter> context(EVP_MAC_CTX_new(mac.get()));
  if (!context) return std::nullopt;
  // A writable array, because the parameter constructor takes a non-const pointer; its size
  // argument 0 means the text's own length.
  char digest[] = "SHA1";
  const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                               OSSL_PARAM_construct_end()};
  const auto* key = reinterpret_cast<const unsigned char*>(passphrase.data());
  if (EVP_MAC_init(context.get(), key, passphrase.size(), params) != 1) return std::nullopt;
  // The block number goes in as four bytes, highest first: index 2 becomes 00 00 00 02.
  const unsigned char counter[4] = {static_cast<unsigned char>(index >> 24), static_cast<unsigned char>(index >> 16),
                                    static_cast<unsigned char>(index >> 8), static_cast<unsigned char>(index)};
  Block u{};
  size_t length = 0;
  if (EVP_MAC_update(context.get(), reinterpret_cast<const unsigned char*>(salt.data()), salt.size()) != 1 ||
      EVP_MAC_update(context.get(), counter, sizeof counter) != 1 ||
      EVP_MAC_final(context.get(), u.data(), &length, u.size()) != 1) {
    return std::nullopt;
  }
  // U_1 is already in the sum, so the loop starts at 1 and adds the other 63,999 rounds.
  Block sum = u;
  for (int round = 1; round < SqlCipherRawKey::kRounds; ++round) {
    // A null key re-starts the MAC with the key already set, which saves keying it again in each
    // round.
    if (EVP_MAC_init(context.get(), nullptr, 0, nullptr) != 1 ||
        EVP_MAC_update(context.get(), u.data(), u.size()) != 1 ||
        EVP_MAC_final(context.get(), u.data(), &length, u.size()) != 1) {
      return std::nullopt;
    }
    for (size_t i = 0; i < sum.size(); ++i) sum[i] ^= u[i];
  }
  OPENSSL_cleanse(u.data(), u.size());
  return sum;
}

std::string Hex(const std::string& bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const char byte : bytes) {
    text.push_back(kHex[(static_cast<unsigned char>(byte) >> 4) & 0xF]);
    text.push_back(kHex[static_cast<unsigned char>(byte) & 0xF]);
  }
  return text;
}

}  // namespace

std::string SqlCipherRawKey::Derive(const std::string& passphrase, const std::string& salt) {
  // The two blocks do not depend on each other: the first beside the caller, the second here.
  auto first = engine::BackgroundWork::Start([&] { return DeriveBlock(passphrase, salt, 1); });
  auto second = DeriveBlock(passphrase, salt, 2);
  // The task refers to this call's arguments, so it is awaited before the failure check can
  // return.
  auto firstBlock = first.get();
  if (!firstBlock || !second) return {};
  std::string key(reinterpret_cast<const char*>(firstBlock->data()), firstBlock->size());
  // Two 20-byte blocks give 40 bytes; the key takes 20 from the first and 12 from the second.
  key.append(reinterpret_cast<const char*>(second->data()), kKeyBytes - kDigestBytes);
  OPENSSL_cleanse(firstBlock->data(), firstBlock->size());
  OPENSSL_cleanse(second->data(), second->size());
  return key;
}

std::optional<std::string> SqlCipherRawKey::SaltFor(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string salt(kSaltBytes, '\0');
  if (file) {
    file.read(salt.data(), kSaltBytes);
    if (file.gcount() == kSaltBytes) return salt;
    // A file with some bytes but no whole salt is not a new database: the passphrase decides.
    if (file.gcount() != 0) return std::nullopt;
  }
  // A missing or empty file gets here; it holds no salt yet, so the new one has to travel with the
  // key.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1) return std::nullopt;
  return salt;
}

std::optional<std::string> SqlCipherRawKey::ForFile(const std::string& passphrase, const std::string& path) {
  const auto salt = SaltFor(path);
  if (!salt) return std::nullopt;
  std::string key = Derive(passphrase, *salt);
  if (key.empty()) return std::nullopt;
  // 32 key bytes and 16 salt bytes give 64 + 32 hexadecimal digits, 99 characters with the x and
  // the quotes.
  std::string text = "x'" + Hex(key) + Hex(*salt) + "'";
  OPENSSL_cleanse(key.data(), key.size());
  return text;
}
