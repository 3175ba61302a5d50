#pragma once

#include <functional>
#include <memory>
#include <string>

struct sqlite3;

// How long a connection to the database file lives.
enum class ConnectionPolicy {
  // One connection for the process: the costly key derivation runs once.
  KeepOpen,
  // A new connection (open, key, first read) for every operation, closed when it ends.
  OpenPerOperation,
};

// The game's one encrypted database file. Every new connection is keyed, checked to really be
// SQLCipher and checked to read with the key before any statement of the game runs, so a wrong
// key or a foreign file is reported at once and never written to.
class EncryptedDatabase {
 public:
  using KeyProvider = std::function<std::string()>;

  EncryptedDatabase(std::string path, KeyProvider keyProvider, ConnectionPolicy policy = ConnectionPolicy::KeepOpen);
  ~EncryptedDatabase();
  EncryptedDatabase(const EncryptedDatabase&) = delete;
  EncryptedDatabase& operator=(const EncryptedDatabase&) = delete;

  // Begins an operation: forgets the last one's failure and gives a usable connection (opening
  // and keying one when needed); 0 on success, else an SQLite result code, with the reason in
  // LastError().
  int Acquire();
  // Ends the current operation: rolls back a transaction left open by a failed step, and
  // closes the connection under OpenPerOperation.
  void Release();
  // Drops the connection so that the next Acquire opens a fresh one (after a failed page check
  // a SQLCipher connection stays broken).
  void Reset();
  // Tells the database about a failed statement: the first failure of an operation is kept as
  // its reason (LastFailureCode, LastError), and a broken connection is not reused.
  void NoteFailure(int resultCode);
  // The same for a failure SQLite did not see (a value that does not fit its column).
  void NoteFailure(int resultCode, std::string reason);
  // Forgets the last operation's failure; called as each operation begins.
  void ClearFailure();
  // Whether the last connection opened can only read: the file or its disk refuses writes.
  bool IsReadOnly() const;
  // Why the file cannot be written, as the system tells it ("Permission denied", "Read-only
  // file system", ...), for a connection that IsReadOnly.
  std::string ReadOnlyReason() const;
  // Before a write: a connection opened read-only is dropped once the file can be written again,
  // so the write gets a fresh, writable one instead of failing for the rest of the process.
  void ReopenIfWritableAgain();

  // Several operations as one transaction (operations then use savepoints inside it), which
  // spares a disk sync per operation. Only with KeepOpen: a per-operation connection cannot
  // carry a transaction from one operation to the next. 0 when a batch began.
  int BeginBatch();
  // Commits the batch (or rolls all of it back when `commit` is false or the commit fails).
  int EndBatch(bool commit = true);
  bool InBatch() const { return inBatch_; }

  sqlite3* Handle() const { return handle_; }
  const std::string& Path() const { return path_; }
  // Where the key comes from, for a second file keyed like this one.
  const KeyProvider& Keys() const { return keyProvider_; }
  ConnectionPolicy Policy() const { return policy_; }
  // The reason of the last failure: an open that failed, or the first failed statement of the
  // last operation (with the SQLite code, its name and text). Empty when it succeeded.
  const std::string& LastError() const { return lastError_; }
  // SQLite result code of that failure; SQLITE_OK (0) when there was none.
  int LastFailureCode() const { return lastFailureCode_; }
  // Number of connections opened so far (each one pays the key derivation).
  int OpenCount() const { return openCount_; }
  // Called before every operation begins and before the connection is dropped: the thread that
  // writes the saves (SaveWriter) makes any other thread wait there for its job to end.
  void SetUseGate(std::function<void()> gate) { useGate_ = std::move(gate); }

 private:
  int OpenConnection();
  // Opens and keys a connection with `key` (a passphrase or a raw key) and reads it once;
  // `opened` tells whether the file itself could be opened.
  int OpenWithKey(const std::string& key, bool& opened);
  int Fail(int code, std::string reason);
  bool CanOpenForWriting() const;

  std::string path_;
  KeyProvider keyProvider_;
  ConnectionPolicy policy_;
  sqlite3* handle_ = nullptr;
  std::string lastError_;
  int lastFailureCode_ = 0;
  bool openedReadOnly_ = false;
  int openCount_ = 0;
  bool inBatch_ = false;
  std::function<void()> useGate_;
};

// "SQLITE_FULL (13): database or disk is full": a result code with its name and SQLite's text
// (the connection's own message when there is a connection).
std::string DescribeSqliteFailure(sqlite3* handle, int resultCode);

// SQLITE_BUSY or SQLITE_LOCKED: another connection holds the file, which says nothing about
// what the file holds.
bool IsLockedByAnother(int resultCode);

// A batch for the length of a scope; committed when the scope ends.
class DatabaseBatch {
 public:
  explicit DatabaseBatch(EncryptedDatabase& database) : database_(database), began_(database.BeginBatch() == 0) {}
  ~DatabaseBatch() {
    if (began_) database_.EndBatch();
  }
  DatabaseBatch(const DatabaseBatch&) = delete;
  DatabaseBatch& operator=(const DatabaseBatch&) = delete;

 private:
  EncryptedDatabase& database_;
  bool began_;
};
