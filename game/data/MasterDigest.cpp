/*
 * Keeps one row per kind of master in SQLite, so that a later start can compare a digest and row
 * counts instead of importing again. Forget is meant to run before an import and Record after it,
 * so an import that breaks off in between leaves no row and IsImported answers false. Record
 * stores the table list as JoinTables writes it, and TablesHoldTheirRows parses that same text
 * back, so the two must change together.
 */
#include "game/data/MasterDigest.h"

#include <openssl/evp.h>

#include <charconv>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "game/data/EncryptedDatabase.h"
#include "game/data/HexBytes.h"
#include "game/data/SqlCipher.h"
#include "game/data/SqlStatement.h"
#include "game/data/SqlText.h"

namespace {

// Ends the operation of one call, whatever road it leaves by.
class Operation {
 public:
  explicit Operation(EncryptedDatabase& database) : database_(database), code_(database.Acquire()) {}
  ~Operation() {
    // Acquire and Release must balance, so a failed Acquire is not released. Callers declare the
    // Operation before their SqlStatement, which is therefore destroyed first, while the database
    // is still held.
    if (code_ == SQLITE_OK) database_.Release();
  }
  Operation(const Operation&) = delete;
  Operation& operator=(const Operation&) = delete;
  int code() const { return code_; }

 private:
  EncryptedDatabase& database_;
  int code_;
};

// Answers -1 when the table is missing or cannot be counted. The name goes into the SQL text
// because SQLite cannot bind a table name, so the caller checks it first.
int RowCount(EncryptedDatabase& database, const std::string& table) {
  SqlStatement statement;
  if (statement.Prepare(database.Handle(), "SELECT COUNT(*) FROM \"" + table + "\";") != SQLITE_OK) return -1;
  return statement.Step() == SQLITE_ROW ? statement.ColumnInt(0) : -1;
}

}  // namespace

std::string MasterDigest::Of(const std::string& text) {
  std::vector<uint8_t> digest(EVP_MAX_MD_SIZE);
  unsigned int size = 0;
  if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) return {};
  // The buffer has room for OpenSSL's largest digest; SHA-256 fills 32 bytes, and without the cut
  // the zero bytes after them would be encoded too.
  digest.resize(size);
  return HexBytes::Encode(digest);
}

// Safe to repeat, so Forget and Record both call it first. The primary key on kind is what makes
// REPLACE in Record overwrite the earlier row.
int MasterDigest::CreateTable(EncryptedDatabase& database) {
  return sqlite3_exec(database.Handle(),
                      "CREATE TABLE IF NOT EXISTS master_digest (kind TEXT PRIMARY KEY NOT NULL, "
                      "digest TEXT NOT NULL, tables TEXT NOT NULL);",
                      nullptr, nullptr, nullptr);
}

bool MasterDigest::IsImported(EncryptedDatabase& database, const std::string& kind, const std::string& digest) {
  // Of answers an empty text when hashing fails, and that must not count as a match.
  if (digest.empty()) return false;
  Operation operation(database);
  if (operation.code() != SQLITE_OK) return false;
  std::string tables;
  {
    SqlStatement statement;
    if (statement.Prepare(database.Handle(), "SELECT digest, tables FROM master_digest WHERE kind = ?;") != SQLITE_OK ||
        statement.BindText(1, kind) != SQLITE_OK || statement.Step() != SQLITE_ROW) {
      return false;
    }
    const DbValue recorded = statement.ColumnValue(0);
    const DbValue filled = statement.ColumnValue(1);
    const auto* recordedText = std::get_if<std::string>(&recorded);
    const auto* filledText = std::get_if<std::string>(&filled);
    if (!recordedText || *recordedText != digest || !filledText) return false;
    tables = *filledText;
  }
  return TablesHoldTheirRows(database, tables);
}

// `joined` is "name:rows,name:rows"; every name must be a plain identifier.
bool MasterDigest::TablesHoldTheirRows(EncryptedDatabase& database, const std::string& joined) {
  std::string_view rest = joined;
  while (!rest.empty()) {
    // For "stage:120,goal:8" the first pass finds the comma at 9, checks stage against 120 and
    // leaves "goal:8". The last entry has no comma, so it takes the whole remainder and ends the
    // loop.
    const size_t end = rest.find(',');
    const std::string_view entry = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    const size_t colon = entry.rfind(':');
    if (colon == std::string_view::npos) return false;
    const std::string table(entry.substr(0, colon));
    int rows = -1;
    const std::string_view count = entry.substr(colon + 1);
    if (std::from_chars(count.data(), count.data() + count.size(), rows).ec != std::errc{}) return false;
    if (!SqlText::IsPlainIdentifier(table) || RowCount(database, table) != rows) return false;
  }
  return true;
}

int MasterDigest::Forget(EncryptedDatabase& database, const std::string& kind) {
  Operation operation(database);
  if (operation.code() != SQLITE_OK) return operation.code();
  // The DELETE cannot be prepared without its table, as in a new database. Deleting a kind that
  // has no row still ends in SQLITE_DONE and counts as success.
  if (const int created = CreateTable(database); created != SQLITE_OK) return created;
  SqlStatement statement;
  if (const int prepared = statement.Prepare(database.Handle(), "DELETE FROM master_digest WHERE kind = ?;");
      prepared != SQLITE_OK) {
    return prepared;
  }
  statement.BindText(1, kind);
  return statement.Step() == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
}

int MasterDigest::Record(EncryptedDatabase& database, const std::string& kind, const std::string& digest,
                         const TableRows& tables) {
  Operation operation(database);
  if (operation.code() != SQLITE_OK) return operation.code();
  if (const int created = CreateTable(database); created != SQLITE_OK) return created;
  SqlStatement statement;
  if (const int prepared =
          statement.Prepare(database.Handle(), "REPLACE INTO master_digest (kind, digest, tables) VALUES (?, ?, ?);");
      prepared != SQLITE_OK) {
    return prepared;
  }
  statement.BindText(1, kind);
  statement.BindText(2, digest);
  statement.BindText(3, JoinTables(tables));
  return statement.Step() == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
}

std::string MasterDigest::JoinTables(const TableRows& tables) {
  std::string joined;
  for (const auto& [name, rows] : tables) {
    if (!joined.empty()) joined += ',';
    joined += name + ":" + std::to_string(rows);
  }
  return joined;
}
