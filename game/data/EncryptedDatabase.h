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

  EncryptedDatabase(std::string path, KeyProvider keyProvider,
                    ConnectionPolicy policy = ConnectionPolicy::KeepOpen);
  ~EncryptedDatabase();
  EncryptedDatabase(const EncryptedDatabase&) = delete;
  EncryptedDatabase& operator=(const EncryptedDatabase&) = delete;

  // Gives a usable connection (opening and keying one when needed); 0 on success, else an
  // SQLite result code, with the reason in LastError().
  int Acquire();
  // Ends the current operation: rolls back a transaction left open by a failed step, and
  // closes the connection under OpenPerOperation.
  void Release();
  // Drops the connection so that the next Acquire opens a fresh one (after a failed page check
  // a SQLCipher connection stays broken).
  void Reset();
  // Tells the database about a failed statement, so that a broken connection is not reused.
  void NoteFailure(int resultCode);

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
  const std::string& LastError() const { return lastError_; }
  // Number of connections opened so far (each one pays the key derivation).
  int OpenCount() const { return openCount_; }

 private:
  int OpenConnection();
  int Fail(int code, std::string reason);

  std::string path_;
  KeyProvider keyProvider_;
  ConnectionPolicy policy_;
  sqlite3* handle_ = nullptr;
  std::string lastError_;
  int openCount_ = 0;
  bool inBatch_ = false;
};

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
