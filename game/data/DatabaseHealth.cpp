/*
 * Opens the database, runs SQLite's page check and sorts the outcome into a DatabaseProblem. Check
 * leads: ProblemOfOpen sorts a failed open, QuickCheck reads the pages, and ReadPlayerTables is
 * asked only when damage was found. The last two answer with text, where empty means nothing is
 * wrong. A passed or locked check ends in Release, which leaves the connection to its policy,
 * while damage ends in Reset.
 */
#include "game/data/DatabaseHealth.h"

#include <algorithm>
#include <sstream>
#include <variant>

#include "game/data/EncryptedDatabase.h"
#include "game/data/SqlCipher.h"
#include "game/data/SqlStatement.h"
#include "game/data/entity/PlayerAnalyticsEntity.h"
#include "game/data/entity/PlayerClearStageEntity.h"
#include "game/data/entity/PlayerEntity.h"
#include "game/data/entity/PlayerSkinEntity.h"

namespace {

// A database that failed to open has no handle to ask, so the text it kept for the failure is
// used.
std::string ErrorOf(EncryptedDatabase& database) {
  return database.Handle() != nullptr ? sqlite3_errmsg(database.Handle()) : database.LastError();
}

// The names of the tables the file holds; false when the table list itself does not read.
bool ReadTableNames(EncryptedDatabase& database, std::vector<std::string>& names) {
  SqlStatement statement;
  if (statement.Prepare(database.Handle(), "SELECT name FROM sqlite_master WHERE type='table';") != SQLITE_OK) {
    return false;
  }
  int code = SQLITE_ROW;
  while ((code = statement.Step()) == SQLITE_ROW) {
    const DbValue name = statement.ColumnValue(0);
    if (const auto* text = std::get_if<std::string>(&name)) names.push_back(*text);
  }
  // The loop ends on any code but a row; only SQLITE_DONE means the list was read to its end, so a
  // partial list is not taken for a whole one.
  return code == SQLITE_DONE;
}

// Steps through every row of `table`; stepping a "SELECT *" reads every cell of the row,
// overflow pages included.
bool ReadEveryRow(EncryptedDatabase& database, const std::string& table) {
  SqlStatement statement;
  // The double quotes make the name an identifier, even if it is also an SQL keyword.
  if (statement.Prepare(database.Handle(), "SELECT * FROM \"" + table + "\";") != SQLITE_OK) return false;
  int code = SQLITE_ROW;
  while ((code = statement.Step()) == SQLITE_ROW) {
  }
  return code == SQLITE_DONE;
}

}  // namespace

const std::vector<std::string>& DatabaseHealth::PlayerTables() {
  // The order matters for reports: ReadPlayerTables names the first table in it that fails.
  static const std::vector<std::string> tables = {PlayerEntity::TableName, PlayerAnalyticsEntity::TableName,
                                                  PlayerSkinEntity::TableName, PlayerClearStageEntity::TableName};
  return tables;
}

DatabaseProblem DatabaseHealth::Check(EncryptedDatabase& database) {
  const int code = database.Acquire();
  if (code != SQLITE_OK) return ProblemOfOpen(database, code);
  int checkCode = SQLITE_OK;
  const std::string damage = QuickCheck(database, checkCode);
  // A lock stops the check without telling anything about the pages, so it is reported as InUse
  // and not as damage.
  if (damage.empty() || IsLockedByAnother(checkCode)) {
    database.Release();
    if (damage.empty()) return {};
    return {DatabaseProblem::Kind::InUse, database.Path(), damage};
  }
  // After a failed page check a SQLCipher connection stays broken: the rows are read on a new one.
  database.Reset();
  const std::string playerDamage = ReadPlayerTables(database);
  // The failure text was copied into playerDamage before this, as the connection's own message
  // goes with it.
  database.Reset();
  if (!playerDamage.empty()) {
    return {DatabaseProblem::Kind::PlayerTablesDamaged, database.Path(),
            playerDamage + "; the page check says: " + damage};
  }
  return {DatabaseProblem::Kind::MasterTablesDamaged, database.Path(), damage};
}

DatabaseProblem DatabaseHealth::ProblemOfOpen(EncryptedDatabase& database, int code) {
  DatabaseProblem problem{DatabaseProblem::Kind::CannotOpen, database.Path(), database.LastError()};
  // The low byte is the primary code. The extended code 517 (SQLITE_BUSY_SNAPSHOT) is 2 * 256 + 5,
  // so it is handled as 5, SQLITE_BUSY.
  switch (code & 0xff) {
    case SQLITE_AUTH: problem.kind = DatabaseProblem::Kind::NoKey; break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: problem.kind = DatabaseProblem::Kind::InUse; break;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: problem.kind = DatabaseProblem::Kind::Unreadable; break;
    default: break;
  }
  return problem;
}

std::string DatabaseHealth::QuickCheck(EncryptedDatabase& database, int& code) {
  SqlStatement statement;
  code = statement.Prepare(database.Handle(), "PRAGMA quick_check;");
  if (code != SQLITE_OK) return ErrorOf(database);
  std::vector<std::string> lines;
  while ((code = statement.Step()) == SQLITE_ROW) {
    const DbValue line = statement.ColumnValue(0);
    if (const auto* text = std::get_if<std::string>(&line)) lines.push_back(*text);
  }
  // Lines gathered before a failed step are dropped: the error and its code tell the caller why
  // the check stopped.
  if (code != SQLITE_DONE) return ErrorOf(database);
  // Set to SQLITE_OK even when damage was found, so that Check does not mistake a finished check
  // for a locked one.
  code = SQLITE_OK;
  // A database that passes gives exactly one row, "ok".
  if (lines.size() == 1 && lines.front() == "ok") return {};
  // The first complaint names a damaged page; the rest are mostly its consequences. A report
  // opens with a "*** in database main ***" line.
  for (const std::string& row : lines) {
    // One row may hold several lines. For a row of "*** in database main ***" followed by "Page 5
    // is never used", the first line is skipped and the second returned.
    std::istringstream rowLines(row);
    for (std::string line; std::getline(rowLines, line);) {
      if (!line.empty() && line.rfind("***", 0) != 0) return line;
    }
  }
  // Reached when the rows held no usable line; the text must not be empty, which would mean a
  // pass.
  return "the page check found damage";
}

std::string DatabaseHealth::ReadPlayerTables(EncryptedDatabase& database) {
  // Check has reset the connection, so this opens a new one and may fail where the first open did
  // not.
  if (database.Acquire() != SQLITE_OK) return "the file no longer opens: " + database.LastError();
  std::vector<std::string> present;
  if (!ReadTableNames(database, present)) return "the list of tables cannot be read (" + ErrorOf(database) + ")";
  for (const std::string& table : PlayerTables()) {
    // A table the file does not have is passed over: its absence is not counted as damage.
    if (std::find(present.begin(), present.end(), table) == present.end()) continue;
    if (!ReadEveryRow(database, table)) return "the table " + table + " cannot be read (" + ErrorOf(database) + ")";
  }
  return {};
}
