/*
 * Makes and puts back a spare copy of the encrypted database by moving whole files as raw bytes,
 * so nothing is decrypted on the way. Keep chains Snapshot, which reads the source under a read
 * transaction, and Write, which fills a work file and publishes it under the copy's name. Restore
 * goes the other way: it proves the copy through IsUsable, loads it, sets the current database
 * aside and writes the bytes in its place. No state is held between calls; the paths derived from
 * the database path tie them together.
 */
#include "game/data/LastGoodCopy.h"

#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

#include "engine/platform/AtomicFile.h"
#include "game/data/DatabaseFiles.h"
#include "game/data/DatabaseHealth.h"
#include "game/data/SqlCipher.h"

namespace {

// Readable by the player only, like the database it copies.
std::optional<std::string> WriteWholeFile(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return "cannot create " + path + ": " + std::strerror(errno);
  size_t written = 0;
  // One write may take only part of the data: if 4096 of 10000 bytes go out, the next turn starts
  // at offset 4096 with 5904 left.
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The reason is taken before close, which may overwrite errno.
      const std::string reason = std::strerror(errno);
      ::close(fd);
      return "cannot write " + path + ": " + reason;
    }
    written += static_cast<size_t>(n);
  }
  // Some file systems report a failed write only at close, so its result counts too.
  if (::close(fd) != 0) return "cannot write " + path + ": " + std::strerror(errno);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> LastGoodCopy::Keep(EncryptedDatabase& source) {
  std::string bytes;
  if (auto failure = Snapshot(source, bytes)) return failure;
  return Write(source.Path(), bytes);
}

std::optional<std::string> LastGoodCopy::Snapshot(EncryptedDatabase& source, std::string& bytes) {
  // Checked first because SQLite refuses a nested BEGIN, and the COMMIT below would end the
  // caller's batch early.
  if (source.InBatch()) return std::string("the database is inside a transaction");
  if (source.Acquire() != SQLITE_OK) return "the database does not open: " + source.LastError();
  // A read transaction holds the file's shared lock: no connection of this or another process
  // writes it while it is read, and a hot journal has been rolled back before.
  std::optional<std::string> failure;
  // A plain BEGIN takes no lock; the SELECT, as the first read, does.
  if (sqlite3_exec(source.Handle(), "BEGIN; SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr) !=
      SQLITE_OK) {
    failure = "the database cannot be read: " + std::string(sqlite3_errmsg(source.Handle()));
  } else if (auto read = engine::AtomicFile::Read(source.Path())) {
    bytes = std::move(*read);
  } else {
    failure = "the database file " + source.Path() + " cannot be read";
  }
  // Must follow the file read, since it gives up the lock. It also runs after a failed SELECT,
  // which can leave the transaction open; with none open its error is ignored.
  sqlite3_exec(source.Handle(), "COMMIT;", nullptr, nullptr, nullptr);
  source.Release();
  return failure;
}

std::optional<std::string> LastGoodCopy::Write(const std::string& databasePath, const std::string& bytes) {
  const std::string work = WorkFileFor(databasePath);
  // What a killed copy left behind.
  DatabaseFiles::RemoveWithJournal(work);
  auto failure = WriteWholeFile(work, bytes);
  // Only a completely written work file is published, so a full disk costs the new copy and not
  // the previous one.
  if (!failure) failure = DatabaseFiles::Publish(work, PathFor(databasePath));
  if (failure) DatabaseFiles::RemoveWithJournal(work);
  return failure;
}

bool LastGoodCopy::Exists(const std::string& databasePath) { return DatabaseFiles::Exists(PathFor(databasePath)); }

bool LastGoodCopy::IsUsable(const std::string& databasePath, const EncryptedDatabase::KeyProvider& keys,
                            std::string& why) {
  const std::string copyPath = PathFor(databasePath);
  if (!Exists(databasePath)) {
    why = "there is no kept copy " + copyPath;
    return false;
  }
  EncryptedDatabase copy(copyPath, keys);
  const DatabaseProblem problem = DatabaseHealth::Check(copy);
  if (!problem.IsNone()) {
    why = "the kept copy " + copyPath + " cannot be used either: " + problem.reason;
    return false;
  }
  return true;
}

std::string LastGoodCopy::WrittenAt(const std::string& databasePath) {
  struct stat info {};
  if (::stat(PathFor(databasePath).c_str(), &info) != 0) return {};
  std::tm utc{};
  gmtime_r(&info.st_mtime, &utc);
  // The pattern gives 20 characters for a four-digit year, plus the terminator.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc);
  return text;
}

std::optional<std::string> LastGoodCopy::Restore(const std::string& databasePath,
                                                 const EncryptedDatabase::KeyProvider& keys, std::string& error) {
  const std::string copyPath = PathFor(databasePath);
  if (!IsUsable(databasePath, keys, error)) return std::nullopt;
  // Loaded before the database is moved, so an unreadable copy changes nothing.
  const auto bytes = engine::AtomicFile::Read(copyPath);
  if (!bytes) {
    error = "the kept copy " + copyPath + " cannot be read";
    return std::nullopt;
  }
  // Asked before SetAside, after which the path no longer tells whether a database was there.
  const bool hadDatabase = DatabaseFiles::Exists(databasePath);
  const auto aside = DatabaseFiles::SetAside(databasePath, "damaged", error);
  if (!aside) return std::nullopt;
  if (const auto failure = engine::AtomicFile::Write(databasePath, *bytes)) {
    error = "the kept copy cannot be put in place of " + databasePath + ": " + *failure;
    return std::nullopt;
  }
  return hadDatabase ? *aside : std::string();
}
