// The database key derived on two cores is the key SQLCipher derives from the passphrase: a file
// either side made opens on the other.
#include "game/data/SqlCipherRawKey.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdio>
#include <string>

#include "DataTestSupport.h"
#include "game/data/EncryptedDatabase.h"
#include "game/data/SqlCipher.h"

namespace {

// The reference result, computed by OpenSSL in one call. Lengths are passed explicitly, so zero
// bytes in the passphrase or salt count as data.
std::string LibraryPbkdf2(const std::string& passphrase, const std::string& salt) {
  // OpenSSL writes the key straight into this buffer, so it must have its full length beforehand.
  std::string key(SqlCipherRawKey::kKeyBytes, '\0');
  PKCS5_PBKDF2_HMAC(passphrase.data(), static_cast<int>(passphrase.size()),
                    reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                    SqlCipherRawKey::kRounds, EVP_sha1(), static_cast<int>(key.size()),
                    reinterpret_cast<unsigned char*>(key.data()));
  return key;
}

// Opens `file` with SQLCipher's own passphrase keying and runs `sql`; the first column of the
// first row, or the error text.
std::string ReadWithPassphrase(const std::string& file, const std::string& sql) {
  sqlite3* handle = nullptr;
  // The create flag lets the same helper make a new file and read an existing one.
  sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // The key has to be set before the first statement touches the file, because SQLCipher needs it
  // to read or write any page.
  sqlite3_key(handle, kTestDatabaseKey, static_cast<int>(std::string(kTestDatabaseKey).size()));
  std::string result;
  sqlite3_stmt* statement = nullptr;
  // Only the first statement in `sql` is compiled, since the tail pointer is null; whatever
  // follows the first semicolon is not run.
  if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
    const int step = sqlite3_step(statement);
    if (step == SQLITE_ROW) {
      // The text belongs to the statement, so it is copied into the result before the statement is
      // finalized. A statement that ends without a row leaves the result empty, which callers take
      // as success.
      result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    } else if (step != SQLITE_DONE) {
      result = sqlite3_errmsg(handle);
    }
  } else {
    result = sqlite3_errmsg(handle);
  }
  sqlite3_finalize(statement);
  sqlite3_close_v2(handle);
  return result;
}

}  // namespace

TEST(SqlCipherRawKey, TheTwoBlocksMakeTheLibrarysPbkdf2) {
  // The inputs cover the awkward lengths: a passphrase of 200 bytes is longer than the 64-byte
  // HMAC-SHA1 block and is hashed first, and two salts contain zero bytes. The explicit 16 keeps
  // the salt from ending at its zero.
  const struct {
    std::string passphrase;
    std::string salt;
  } cases[] = {
      {kTestDatabaseKey, std::string("0123456789abcdef")},
      {"x", std::string(16, '\0')},
      {std::string(200, 'k'), std::string("\xff\x00\x10 salt with zero", 16)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SqlCipherRawKey::Derive(c.passphrase, c.salt), LibraryPbkdf2(c.passphrase, c.salt)) << c.passphrase;
  }
}

TEST(SqlCipherRawKey, AFileKeyedWithThePassphraseAndOneTheGameMadeOpenOnTheOtherSide) {
  TempDir folder;
  const std::string theirs = FileIn(folder, "theirs.db");
  ASSERT_EQ(ReadWithPassphrase(theirs, "CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('from the passphrase');"), "");
  // The INSERT in the call above was not run, because the helper stops after CREATE TABLE. This
  // call adds the row, which is why the final read shows it once.
  ASSERT_EQ(ReadWithPassphrase(theirs, "INSERT INTO t VALUES ('from the passphrase');"), "");
  {
    EncryptedDatabase database(theirs, [] { return std::string(kTestDatabaseKey); });
    ASSERT_EQ(database.Acquire(), SQLITE_OK) << database.LastError();
    EXPECT_EQ(database.OpenCount(), 1);
    ASSERT_EQ(sqlite3_exec(database.Handle(), "INSERT INTO t VALUES ('from the game');", nullptr, nullptr, nullptr),
              SQLITE_OK);
    database.Reset();
  }
  EXPECT_EQ(ReadWithPassphrase(theirs, "SELECT group_concat(v, '|') FROM t;"), "from the passphrase|from the game");

  // The other direction: here the game creates the file, and SQLCipher's own keying has to open
  // it.
  const std::string ours = FileIn(folder, "ours.db");
  {
    EncryptedDatabase database(ours, [] { return std::string(kTestDatabaseKey); });
    ASSERT_EQ(database.Acquire(), SQLITE_OK) << database.LastError();
    // Unlike the helper above, sqlite3_exec runs every statement in the string, so the table and
    // its row come from one call.
    ASSERT_EQ(sqlite3_exec(database.Handle(), "CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('new');", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    database.Reset();
  }
  EXPECT_EQ(ReadWithPassphrase(ours, "SELECT v FROM t;"), "new");
}
