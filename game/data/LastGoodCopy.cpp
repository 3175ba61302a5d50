#include "game/data/LastGoodCopy.h"

#include <sys/stat.h>

#include <ctime>

#include "engine/platform/AtomicFile.h"
#include "game/data/DatabaseFiles.h"
#include "game/data/DatabaseHealth.h"
#include "game/data/SqlCipher.h"

std::optional<std::string> LastGoodCopy::Keep(EncryptedDatabase& source) {
  if (source.InBatch()) return std::string("the database is inside a transaction");
  const int code = source.Acquire();
  if (code != SQLITE_OK) return "the database does not open: " + source.LastError();
  const std::string work = WorkFileFor(source.Path());
  // What a killed copy left behind; its journal would otherwise be replayed into the new copy.
  DatabaseFiles::RemoveWithJournal(work);
  auto failure = BackUpInto(source, work);
  if (!failure) failure = DatabaseFiles::Publish(work, PathFor(source.Path()));
  if (failure) DatabaseFiles::RemoveWithJournal(work);
  source.Release();
  return failure;
}

std::optional<std::string> LastGoodCopy::BackUpInto(EncryptedDatabase& source, const std::string& path) {
  EncryptedDatabase copy(path, source.Keys());
  if (copy.Acquire() != SQLITE_OK) return "the copy " + path + " cannot be made: " + copy.LastError();
  // The finished copy is flushed and renamed into place as a whole, so it needs neither a
  // journal of its own nor SQLite's syncs on the way.
  sqlite3_exec(copy.Handle(), "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;", nullptr, nullptr, nullptr);
  sqlite3_backup* backup = sqlite3_backup_init(copy.Handle(), "main", source.Handle(), "main");
  if (backup == nullptr) return "the copy cannot start: " + std::string(sqlite3_errmsg(copy.Handle()));
  const int step = sqlite3_backup_step(backup, -1);
  const int finish = sqlite3_backup_finish(backup);
  if (step != SQLITE_DONE || finish != SQLITE_OK) {
    return "the copy into " + path + " failed: " + std::string(sqlite3_errstr(step != SQLITE_DONE ? step : finish));
  }
  return std::nullopt;
}

bool LastGoodCopy::Exists(const std::string& databasePath) { return DatabaseFiles::Exists(PathFor(databasePath)); }

std::string LastGoodCopy::WrittenAt(const std::string& databasePath) {
  struct stat info {};
  if (::stat(PathFor(databasePath).c_str(), &info) != 0) return {};
  std::tm utc{};
  gmtime_r(&info.st_mtime, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc);
  return text;
}

std::optional<std::string> LastGoodCopy::Restore(const std::string& databasePath,
                                                 const EncryptedDatabase::KeyProvider& keys, std::string& error) {
  const std::string copyPath = PathFor(databasePath);
  if (!Exists(databasePath)) {
    error = "there is no kept copy " + copyPath;
    return std::nullopt;
  }
  {
    EncryptedDatabase copy(copyPath, keys);
    const DatabaseProblem problem = DatabaseHealth::Check(copy);
    if (!problem.IsNone()) {
      error = "the kept copy " + copyPath + " cannot be used either: " + problem.reason;
      return std::nullopt;
    }
  }
  const auto bytes = engine::AtomicFile::Read(copyPath);
  if (!bytes) {
    error = "the kept copy " + copyPath + " cannot be read";
    return std::nullopt;
  }
  const bool hadDatabase = DatabaseFiles::Exists(databasePath);
  const auto aside = DatabaseFiles::SetAside(databasePath, "damaged", error);
  if (!aside) return std::nullopt;
  if (const auto failure = engine::AtomicFile::Write(databasePath, *bytes)) {
    error = "the kept copy cannot be put in place of " + databasePath + ": " + *failure;
    return std::nullopt;
  }
  return hadDatabase ? *aside : std::string();
}
