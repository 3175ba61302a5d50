#pragma once

#include <optional>
#include <string>

// The database key, derived from the key file's passphrase the way the encrypted database does
// it itself (PBKDF2-HMAC-SHA1, 64,000 rounds, 32 bytes, over the salt in the file's first 16
// bytes), but with the derivation's two independent blocks computed on two cores at once: the
// derivation is most of every start, and the player waits for it. The result is handed to the
// database as a raw key with its salt ("x'<key><salt>'"), so the file is the same one the
// passphrase opens.
class SqlCipherRawKey {
 public:
  static constexpr int kSaltBytes = 16;
  static constexpr int kKeyBytes = 32;
  static constexpr int kRounds = 64000;

  // The raw key text for the database at `path`: its own salt, or a fresh random one when the
  // file is new (missing or empty). Nothing when the salt cannot be read or made; the caller
  // then keys with the passphrase.
  static std::optional<std::string> ForFile(const std::string& passphrase, const std::string& path);

  // PBKDF2-HMAC-SHA1 of `passphrase` over `salt`, kKeyBytes long; empty on a failure of the
  // crypto library.
  static std::string Derive(const std::string& passphrase, const std::string& salt);

 private:
  // The salt stored at the head of `path`, a new one for a new file, or nothing.
  static std::optional<std::string> SaltFor(const std::string& path);
};
