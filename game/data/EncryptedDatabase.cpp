#include "game/data/EncryptedDatabase.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "game/data/DiskSyncWatch.h"
#include "game/data/SqlCipher.h"
#include "game/data/SqlCipherRawKey.h"

namespace {

const char* PrimaryCodeName(int resultCode) {
  switch (resultCode & 0xff) {
    case SQLITE_OK: return "SQLITE_OK";
    case SQLITE_ERROR: return "SQLITE_ERROR";
    case SQLITE_PERM: return "SQLITE_PERM";
    case SQLITE_ABORT: return "SQLITE_ABORT";
    case SQLITE_BUSY: return "SQLITE_BUSY";
    case SQLITE_LOCKED: return "SQLITE_LOCKED";
    case SQLITE_NOMEM: return "SQLITE_NOMEM";
    case SQLITE_READONLY: return "SQLITE_READONLY";
    case SQLITE_IOERR: return "SQLITE_IOERR";
    case SQLITE_CORRUPT: return "SQLITE_CORRUPT";
    case SQLITE_FULL: return "SQLITE_FULL";
    case SQLITE_CANTOPEN: return "SQLITE_CANTOPEN";
    case SQLITE_CONSTRAINT: return "SQLITE_CONSTRAINT";
    case SQLITE_MISMATCH: return "SQLITE_MISMATCH";
    case SQLITE_MISUSE: return "SQLITE_MISUSE";
    case SQLITE_AUTH: return "SQLITE_AUTH";
    case SQLITE_NOTADB: return "SQLITE_NOTADB";
    default: return "SQLite code";
  }
}

// A connection is only ever used by one thread at a time (the main thread, or the save writer
// while the main thread keeps off it), so it needs no lock of its own: SQLite otherwise takes
// one around every cell a query reads.
constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;

// Another connection (the worker that copies the file, another program) may hold the file for a
// moment: a statement waits for it in short steps, so a wait costs no more than the holder's
// read, for a fifth of a second at most, before SQLITE_BUSY.
constexpr int kBusyWaitStepMicroseconds = 200;
constexpr int kBusyWaitSteps = 200000 / kBusyWaitStepMicroseconds;

int WaitBriefly(void*, int attempts) {
  if (attempts >= kBusyWaitSteps) return 0;
  ::usleep(kBusyWaitStepMicroseconds);
  return 1;
}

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

EncryptedDatabase::EncryptedDatabase(std::string path, KeyProvider keyProvider, ConnectionPolicy policy)
    : path_(std::move(path)), keyProvider_(std::move(keyProvider)), policy_(policy) {}

EncryptedDatabase::~EncryptedDatabase() { Reset(); }

int EncryptedDatabase::Acquire() {
  if (useGate_) useGate_();
  ClearFailure();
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
  if (useGate_) useGate_();
  inBatch_ = false;
  if (handle_ == nullptr) return;
  sqlite3_close_v2(handle_);
  handle_ = nullptr;
}

void EncryptedDatabase::NoteFailure(int resultCode) {
  NoteFailure(resultCode, DescribeSqliteFailure(handle_, resultCode));
}

void EncryptedDatabase::NoteFailure(int resultCode, std::string reason) {
  // The first failure is the cause; a rollback failing after it only repeats it.
  if (lastFailureCode_ == SQLITE_OK) {
    lastFailureCode_ = resultCode == SQLITE_OK ? SQLITE_ERROR : resultCode;
    lastError_ = std::move(reason);
  }
  const int primary = resultCode & 0xff;
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) Reset();
}

void EncryptedDatabase::ClearFailure() {
  lastFailureCode_ = SQLITE_OK;
  lastError_.clear();
}

bool EncryptedDatabase::IsReadOnly() const { return openedReadOnly_; }

bool EncryptedDatabase::CanOpenForWriting() const {
  const int fd = ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

std::string EncryptedDatabase::ReadOnlyReason() const {
  const int fd = ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
  const std::string why = fd < 0 ? std::strerror(errno) : "the connection was opened read-only";
  if (fd >= 0) ::close(fd);
  return std::string(PrimaryCodeName(SQLITE_READONLY)) + " (" + std::to_string(SQLITE_READONLY) + "): " + path_ +
         " cannot be written: " + why;
}

void EncryptedDatabase::ReopenIfWritableAgain() {
  if (handle_ == nullptr || inBatch_ || !openedReadOnly_ || !CanOpenForWriting()) return;
  Reset();
}

bool IsLockedByAnother(int resultCode) {
  const int primary = resultCode & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string DescribeSqliteFailure(sqlite3* handle, int resultCode) {
  const char* text = handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(resultCode);
  return std::string(PrimaryCodeName(resultCode)) + " (" + std::to_string(resultCode) + "): " + text;
}

int EncryptedDatabase::OpenConnection() {
  std::string key = keyProvider_ ? keyProvider_() : std::string();
  if (key.empty()) {
    // An empty key would silently give an unencrypted file.
    return Fail(SQLITE_AUTH, "no database key is available for " + path_);
  }
  // The key derived on two cores opens the file the passphrase opens. When it does not (a file
  // another process has just created, a library that derives otherwise), the passphrase decides.
  std::optional<std::string> rawKey = SqlCipherRawKey::ForFile(key, path_);
  bool opened = !rawKey;
  int code = rawKey ? OpenWithKey(*rawKey, opened) : SQLITE_ERROR;
  if (rawKey) OPENSSL_cleanse(rawKey->data(), rawKey->size());
  // A file that cannot be opened at all is not retried, nor one another connection holds; one the
  // key did not read is.
  if (code != SQLITE_OK && opened && !IsLockedByAnother(code)) code = OpenWithKey(key, opened);
  OPENSSL_cleanse(key.data(), key.size());
  if (opened) ++openCount_;
  return code;
}

int EncryptedDatabase::OpenWithKey(const std::string& key, bool& opened) {
  opened = false;
  sqlite3* handle = nullptr;
  DiskSyncWatch::Install();
  const int openCode = sqlite3_open_v2(path_.c_str(), &handle, kOpenFlags, nullptr);
  if (openCode != SQLITE_OK) {
    std::string reason =
        "cannot open " + path_ + ": " + (handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(openCode));
    sqlite3_close_v2(handle);
    return Fail(openCode, std::move(reason));
  }
  opened = true;
  sqlite3_busy_handler(handle, WaitBriefly, nullptr);
  sqlite3_key(handle, key.data(), static_cast<int>(key.size()));
  if (StepOnce(handle, "PRAGMA cipher_version;") != SQLITE_ROW) {
    sqlite3_close_v2(handle);
    return Fail(SQLITE_ERROR, "the linked SQLite library is not SQLCipher; refusing to open " + path_);
  }
  const int readCode = StepOnce(handle, "SELECT count(*) FROM sqlite_master;");
  if (IsLockedByAnother(readCode)) {
    std::string reason = path_ + " is locked by another connection (" + std::string(sqlite3_errmsg(handle)) +
                         "): another program has it open";
    sqlite3_close_v2(handle);
    return Fail(readCode, std::move(reason));
  }
  if (readCode != SQLITE_ROW) {
    std::string reason = path_ + " does not open with the database key (" + sqlite3_errmsg(handle) +
                         "): it is not this game's database, or it is damaged";
    sqlite3_close_v2(handle);
    return Fail(readCode, std::move(reason));
  }
  // Every page is decrypted once per start: the start's page check reads them all, and the
  // player's records read after it find them still in the cache (SQLite's default holds 2 MB).
  sqlite3_exec(handle, "PRAGMA cache_size = -65536;", nullptr, nullptr, nullptr);
  // SQLite opens a file it may not write read-only, without a word; writes then fail.
  openedReadOnly_ = sqlite3_db_readonly(handle, "main") == 1;
  handle_ = handle;
  return SQLITE_OK;
}

int EncryptedDatabase::Fail(int code, std::string reason) {
  lastError_ = std::move(reason);
  lastFailureCode_ = code;
  return code;
}
