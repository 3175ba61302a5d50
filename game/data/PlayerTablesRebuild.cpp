/*
 * Builds a new database beside a damaged one, copies the player rows over and swaps the files.
 * CreatePlayerTables lays out the work file with the current schema, then CopyPlayerRows attaches
 * it to the damaged connection and fills it with SQL alone. The damaged file is moved aside only
 * after the copy succeeded, and the work file then takes its path. The steps hand back a message
 * on failure and nothing on success, and the first message stops the ones after it.
 */
#include "game/data/PlayerTablesRebuild.h"

#include <memory>
#include <variant>
#include <vector>

#include "game/data/DatabaseFiles.h"
#include "game/data/DatabaseHealth.h"
#include "game/data/EncryptedDatabase.h"
#include "game/data/PlayerDAO.h"
#include "game/data/SqlCipher.h"
#include "game/data/SqlStatement.h"

namespace {

// Doubles each quote inside the name, so a"b becomes "a""b" and cannot end the identifier early.
std::string Quoted(const std::string& name) {
  std::string quoted = "\"";
  for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// Ask before the next SQLite call on the connection, which may replace the message.
std::string ErrorOf(const EncryptedDatabase& database) {
  return database.Handle() != nullptr ? sqlite3_errmsg(database.Handle()) : database.LastError();
}

int Exec(const EncryptedDatabase& database, const std::string& sql) {
  return sqlite3_exec(database.Handle(), sql.c_str(), nullptr, nullptr, nullptr);
}

// The columns of `table` in the damaged file, as one list for INSERT and SELECT; empty when the
// file has no such table.
std::string ColumnListOf(const EncryptedDatabase& database, const std::string& table, bool& readable) {
  SqlStatement statement;
  readable = statement.Prepare(database.Handle(), "PRAGMA main.table_info(" + Quoted(table) + ");") == SQLITE_OK;
  std::string columns;
  int code = SQLITE_ROW;
  while (readable && (code = statement.Step()) == SQLITE_ROW) {
    const DbValue name = statement.ColumnValue(1);
    if (const auto* text = std::get_if<std::string>(&name)) columns += (columns.empty() ? "" : ", ") + Quoted(*text);
  }
  readable = readable && code == SQLITE_DONE;
  return columns;
}

int Attach(const EncryptedDatabase& database, const std::string& path) {
  SqlStatement attach;
  int code = attach.Prepare(database.Handle(), "ATTACH DATABASE ?1 AS rebuilt KEY ?2;");
  // The same key source opened the work file in CreatePlayerTables, and the two keys must agree.
  // Path and key are bound, so quotes in them need no escaping.
  const std::string key = database.Keys() ? database.Keys()() : std::string();
  if (code == SQLITE_OK) code = attach.BindText(1, path);
  if (code == SQLITE_OK) code = attach.BindText(2, key);
  if (code == SQLITE_OK) code = attach.Step();
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

}  // namespace

std::optional<std::string> PlayerTablesRebuild::Run(EncryptedDatabase& damaged, std::string& error) {
  const std::string work = WorkFileFor(damaged.Path());
  // A work file left by an earlier run would bring its old rows into the new one.
  DatabaseFiles::RemoveWithJournal(work);
  auto failure = CreatePlayerTables(damaged, work);
  if (!failure) failure = CopyPlayerRows(damaged, work);
  // The connection has to be let go before its file is moved, and this also runs when the copy
  // failed.
  damaged.Reset();
  std::optional<std::string> aside;
  if (!failure) {
    aside = DatabaseFiles::SetAside(damaged.Path(), "damaged", error);
    if (!aside) failure = error;
  }
  if (!failure) failure = DatabaseFiles::Publish(work, damaged.Path());
  if (failure) {
    DatabaseFiles::RemoveWithJournal(work);
    error = *failure;
    return std::nullopt;
  }
  return aside;
}

// The player's tables as this version of the game defines them, each with its seeded row.
std::optional<std::string> PlayerTablesRebuild::CreatePlayerTables(const EncryptedDatabase& damaged,
                                                                   const std::string& path) {
  auto fresh = std::make_shared<EncryptedDatabase>(path, damaged.Keys());
  PlayerDAO info(fresh), analytics(fresh), skins(fresh), clears(fresh);
  int result = info.InitPlayerDAO<PlayerEntity>();
  if (result == 0) result = analytics.InitPlayerDAO<PlayerAnalyticsEntity>();
  if (result == 0) result = skins.InitPlayerDAO<PlayerSkinEntity>();
  if (result == 0) result = clears.InitPlayerDAO<PlayerClearStageEntity>();
  // Read before Reset, while the connection that holds the message is still there.
  const std::string why = ErrorOf(*fresh);
  fresh->Reset();
  if (result != 0) return "the new database " + path + " cannot be set up: " + why;
  return std::nullopt;
}

std::optional<std::string> PlayerTablesRebuild::CopyPlayerRows(EncryptedDatabase& damaged, const std::string& path) {
  damaged.Reset();
  if (damaged.Acquire() != SQLITE_OK) return "the damaged database no longer opens: " + damaged.LastError();
  if (Attach(damaged, path) != SQLITE_OK) return "the new database cannot be attached: " + ErrorOf(damaged);
  std::optional<std::string> failure;
  // One transaction covers all the tables, so a failure in the last one also undoes the earlier
  // ones.
  if (Exec(damaged, "BEGIN;") != SQLITE_OK) failure = "no transaction: " + ErrorOf(damaged);
  for (const std::string& table : DatabaseHealth::PlayerTables()) {
    if (failure) break;
    bool readable = false;
    const std::string columns = ColumnListOf(damaged, table, readable);
    if (!readable) failure = "the columns of " + table + " cannot be read: " + ErrorOf(damaged);
    if (failure || columns.empty()) continue;  // a table the old file never had keeps its seeded row
    const std::string target = "rebuilt." + Quoted(table);
    // The seeded row has to go first, or a copied row with id 1 would break the primary key. Only
    // the old file's columns are named, so one it lacks, for example language, gets its default in
    // each copied row.
    if (Exec(damaged, "DELETE FROM " + target + ";") != SQLITE_OK ||
        Exec(damaged, "INSERT INTO " + target + " (" + columns + ") SELECT " + columns + " FROM main." + Quoted(table) +
                          ";") != SQLITE_OK) {
      failure = "the rows of " + table + " cannot be copied: " + ErrorOf(damaged);
    }
  }
  if (!failure && Exec(damaged, "COMMIT;") != SQLITE_OK) failure = "the copy cannot be committed: " + ErrorOf(damaged);
  // SQLite ends a transaction by itself after some errors; autocommit 0 means it is still open. It
  // must be over before the DETACH, which fails while a transaction uses the attached database.
  if (failure && sqlite3_get_autocommit(damaged.Handle()) == 0) Exec(damaged, "ROLLBACK;");
  Exec(damaged, "DETACH DATABASE rebuilt;");
  return failure;
}
