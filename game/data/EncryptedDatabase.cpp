/*
 * Owns the single SQLite handle and guards how it is opened, shared and dropped. An operation runs
 * between Acquire and Release; Acquire opens a connection only when none is held, and Release
 * closes it or keeps it by policy. A batch spans several such pairs in one transaction, so Release
 * leaves that transaction alone until EndBatch.
 */
#include "game/data/EncryptedDatabase.h"

#include <utility>

#include "game/data/SqlCipher.h"

namespace {

// Runs a one-row query and reports the step result (SQLITE_ROW when a row came back).
int StepOnce(sqlite3* handle, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
  if (code == SQLITE_OK) code = sqlite3_step(statement);
  // Finalizing a null statement is harmless, so a failed prepare needs no separate path.
  sqlite3_finalize(statement);
  return code;
}

}  // namespace

EncryptedDatabase::EncryptedDatabase(std::string path, KeyProvider keyProvider,
                                     ConnectionPolicy policy)
    : path_(std::move(path)), keyProvider_(std::move(keyProvider)), policy_(policy) {}

EncryptedDatabase::~EncryptedDatabase() { Reset(); }

int EncryptedDatabase::Acquire() {
  if (handle_ != nullptr) return SQLITE_OK;
  return OpenConnection();
}

int EncryptedDatabase::BeginBatch() {
  if (inBatch_ || policy_ != ConnectionPolicy::KeepOpen) return SQLITE_MISUSE;
  const int code = Acquire();
  if (code != SQLITE_OK) return code;
  const int begin = sqlite3_exec(handle_, "BEGIN;", nullptr, nullptr, nullptr);
  inBatch_ = begin == SQLITE_OK;
  return begin;
}

int EncryptedDatabase::EndBatch(bool commit) {
  if (!inBatch_) return SQLITE_MISUSE;
  // Cleared first, so the batch is over whatever the outcome below.
  inBatch_ = false;
  if (handle_ == nullptr) return SQLITE_ERROR;  // the connection broke inside the batch
  // A requested rollback reports SQLITE_ABORT, so 0 always means the batch was committed.
  int code = commit ? sqlite3_exec(handle_, "COMMIT;", nullptr, nullptr, nullptr) : SQLITE_ABORT;
  // Autocommit is 0 while a transaction is still open, which covers both a requested rollback and
  // a COMMIT that failed, for example on a busy file.
  if (code != SQLITE_OK && sqlite3_get_autocommit(handle_) == 0) {
    sqlite3_exec(handle_, "ROLLBACK;", nullptr, nullptr, nullptr);
  }
  return code;
}

void EncryptedDatabase::Release() {
  if (handle_ == nullptr) return;
  // A failed step may leave a transaction open; never carry it into the next operation.
  if (!inBatch_ && sqlite3_get_autocommit(handle_) == 0) sqlite3_exec(handle_, "ROLLBACK;", nullptr, nullptr, nullptr);
  if (policy_ == ConnectionPolicy::OpenPerOperation) Reset();
}

void EncryptedDatabase::Reset() {
  inBatch_ = false;
  if (handle_ == nullptr) return;
  // Closing rolls back an open transaction; with statements still unfinalized, SQLite delays the
  // real close until the last one is gone.
  sqlite3_close_v2(handle_);
  handle_ = nullptr;
}

void EncryptedDatabase::NoteFailure(int resultCode) {
  // Extended codes keep the primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is 11,
  // SQLITE_CORRUPT.
  const int primary = resultCode & 0xff;
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) Reset();
}

int EncryptedDatabase::OpenConnection() {
  const std::string key = keyProvider_ ? keyProvider_() : std::string();
  if (key.empty()) {
    // An empty key would silently give an unencrypted file.
    return Fail(SQLITE_AUTH, "no database key is available for " + path_);
  }
  sqlite3* handle = nullptr;
  const int openCode =
      sqlite3_open_v2(path_.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (openCode != SQLITE_OK) {
    std::string reason = "cannot open " + path_ + ": " +
                         (handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(openCode));
    // A failed open can still return a handle that must be closed, but only after its error
    // message has been copied.
    sqlite3_close_v2(handle);
    return Fail(openCode, std::move(reason));
  }
  ++openCount_;
  sqlite3_key(handle, key.data(), static_cast<int>(key.size()));
  if (StepOnce(handle, "PRAGMA cipher_version;") != SQLITE_ROW) {
    sqlite3_close_v2(handle);
    return Fail(SQLITE_ERROR, "the linked SQLite library is not SQLCipher; refusing to open " + path_);
  }
  // Setting a key does not test it; the first page read does. The count gives one row even for a
  // new, empty database.
  const int readCode = StepOnce(handle, "SELECT count(*) FROM sqlite_master;");
  if (readCode != SQLITE_ROW) {
    std::string reason = path_ + " does not open with the database key (" + sqlite3_errmsg(handle) +
                         "): it is not this game's database, or it is damaged";
    sqlite3_close_v2(handle);
    return Fail(readCode, std::move(reason));
  }
  // Stored only after all checks pass, so Acquire can take a non-null handle as ready.
  handle_ = handle;
  lastError_.clear();
  return SQLITE_OK;
}

int EncryptedDatabase::Fail(int code, std::string reason) {
  lastError_ = std::move(reason);
  return code;
}
