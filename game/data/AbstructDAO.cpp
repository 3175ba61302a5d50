/*
 * Builds SQL text for one table and runs it on a shared database connection. A public write opens
 * the connection, starts a transaction, prepares, binds and steps its statement, then commits or
 * rolls back and closes; table creation does the same without a transaction, and the counting
 * reads need none. Statement failures are passed to the database object as they occur, while
 * callers get only a result code or a neutral value. Column names, attribute texts and values
 * travel as parallel lists matched by index, and the attribute text decides how a value is bound.
 */
#include "game/data/AbstructDAO.h"

#include <algorithm>
#include <utility>

#include "game/data/SqlCipher.h"
#include "game/data/SqlStatement.h"
#include "game/data/SqlText.h"

namespace {

// Attribute texts are compared as whole strings, so a different spacing or an added DEFAULT clause
// matches none of these and the column's values are not bound.
constexpr std::string_view kIntegerPrimaryKey = "INTEGER PRIMARY KEY NOT NULL";
constexpr std::string_view kIntegerNotNull = "INTEGER NOT NULL";
constexpr std::string_view kTextNotNull = "TEXT NOT NULL";
constexpr std::string_view kRealNotNull = "REAL NOT NULL";

// Lets a list shorter than its partner read as empty text. The empty string is static because a
// reference to it is returned.
const std::string& At(const std::vector<std::string>& list, size_t index) {
  static const std::string empty;
  return index < list.size() ? list[index] : empty;
}

// Binds one cell by its column's attribute text: SQLITE_OK, SQLITE_MISMATCH when the value
// does not fit the column, or the bind's own failure code.
int BindCell(SqlStatement& statement, int parameter, const std::string& attribute, const std::string& text) {
  if (attribute == kIntegerPrimaryKey || attribute == kIntegerNotNull) {
    // Booleans arrive as the words "True" and "False", so "True" is stored as 1; other text must
    // parse as an integer or the cell is a mismatch.
    const std::string& mapped = text == "False" ? "0" : text == "True" ? "1" : text;
    const auto value = SqlText::ParseInteger(mapped);
    return value ? statement.BindInt64(parameter, *value) : SQLITE_MISMATCH;
  }
  if (attribute == kTextNotNull) return statement.BindText(parameter, text);
  if (attribute == kRealNotNull) {
    const auto value = SqlText::ParseReal(text);
    return value ? statement.BindDouble(parameter, *value) : SQLITE_MISMATCH;
  }
  return SQLITE_OK;  // any other attribute text binds nothing: the column receives NULL
}

}  // namespace

// "/data" and "/data/" both give "/data/tmp.png"; an empty folder gives the relative path
// "tmp.png", not one at the root.
std::string AbstructDAO::Define::DatabasePath(const std::string& persistentDataPath) {
  if (persistentDataPath.empty() || persistentDataPath.back() == '/') return persistentDataPath + std::string(DB_NAME);
  return persistentDataPath + "/" + std::string(DB_NAME);
}

AbstructDAO::AbstructDAO(std::shared_ptr<EncryptedDatabase> database) : database_(std::move(database)) {}

// Each successful open needs exactly one SQLiteClose. The operations below return at once when the
// open fails, without a release.
int AbstructDAO::SQLiteOpen(bool /*isHashCheck*/) { return database_->Acquire(); }

void AbstructDAO::SQLiteClose(bool /*isHashCheck*/) { database_->Release(); }

// Notes the failure before finalizing, so callers only need to compare the code with SQLITE_OK.
int AbstructDAO::Prepare(std::string_view query, SqlStatement& statement) {
  const int code = statement.Prepare(database_->Handle(), query);
  if (code != SQLITE_OK) {
    database_->NoteFailure(code);
    statement.Finalize();
  }
  return code;
}

bool AbstructDAO::StepSucceeded(SqlStatement& statement) {
  const int step = statement.Step();
  if (IsStepSuccess(step)) return true;
  database_->NoteFailure(step);
  return false;
}

int AbstructDAO::Exec(std::string_view sql) {
  // sqlite3_exec needs a terminated C string, which a string_view does not promise.
  const std::string text(sql);
  const int code = sqlite3_exec(database_->Handle(), text.c_str(), nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) database_->NoteFailure(code);
  return code;
}

// Inside a batch an operation's transaction is a savepoint of the batch's transaction, so it
// still succeeds or fails as a whole.
int AbstructDAO::TransactionStart() { return Exec(database_->InBatch() ? "SAVEPOINT operation;" : "BEGIN;"); }

int AbstructDAO::TransactionCommit() {
  const int code = Exec(database_->InBatch() ? "RELEASE operation;" : "COMMIT;");
  // A failed COMMIT can leave the transaction open, so it is undone here before the code is
  // returned.
  if (code != SQLITE_OK) TransactionRollBack();
  return code;
}

int AbstructDAO::TransactionRollBack() {
  // Autocommit is on when no transaction is open, so outside a batch a second rollback after a
  // failed commit does nothing and returns SQLITE_OK.
  if (database_->Handle() == nullptr || sqlite3_get_autocommit(database_->Handle()) != 0) return SQLITE_OK;
  if (!database_->InBatch()) return Exec("ROLLBACK;");
  const int code = Exec("ROLLBACK TO operation;");
  // ROLLBACK TO undoes the work but keeps the savepoint on the stack; RELEASE removes it so that
  // the batch's own transaction carries on without it. The code returned is that of the undo.
  Exec("RELEASE operation;");
  return code;
}

// Asks the schema table rather than probing the table itself, so a missing table is an ordinary
// answer and ERROR is left for a query that could not run.
ExistTableState AbstructDAO::IsExistTable() {
  SqlStatement statement;
  const std::string query = "SELECT count(*) FROM sqlite_master WHERE type='table' AND name= '" + tableName_ + "';";
  if (Prepare(query, statement) != SQLITE_OK) return ExistTableState::ERROR;
  if (!StepSucceeded(statement)) return ExistTableState::ERROR;
  return statement.ColumnInt(0) > 0 ? ExistTableState::EXIST_TABLE : ExistTableState::NOT_EXIST_TABLE;
}

std::string AbstructDAO::CreateTableSentence(const std::vector<std::string>& columnAttributeList,
                                             const std::vector<std::string>& columnNameList) const {
  // Reads the first name unchecked, so callers must reject an empty name list first. Names id and
  // name with their attributes give "CREATE TABLE t ( id INTEGER PRIMARY KEY NOT NULL, name TEXT
  // NOT NULL);".
  std::string sql = "CREATE TABLE " + tableName_ + " ( " + columnNameList[0] + " " + At(columnAttributeList, 0);
  for (size_t i = 1; i < columnNameList.size(); ++i) {
    const std::string& attribute = At(columnAttributeList, i);
    // Only a pair that is empty on both sides is skipped; a name without an attribute becomes a
    // column with no declared type.
    if (columnNameList[i].empty() && attribute.empty()) continue;
    sql += ", " + columnNameList[i] + " " + attribute;
  }
  sql += ");";
  return sql;
}

// Takes its width from the number of value columns, not of names: with two it gives "REPLACE INTO
// t (id,name) VALUES (?,?);". REPLACE deletes a row that conflicts on a unique key before
// inserting, so columns left out of the list do not keep their old values.
std::string AbstructDAO::ReplaceSentence(const std::vector<std::string>& columnNameList, size_t columnCount) const {
  std::string names;
  std::string placeholders;
  for (size_t i = 0; i < columnCount; ++i) {
    if (i > 0) {
      names += ",";
      placeholders += ",";
    }
    names += At(columnNameList, i);
    placeholders += "?";
  }
  return "REPLACE INTO " + tableName_ + " (" + names + ") VALUES (" + placeholders + ");";
}

int AbstructDAO::CreateTable(const std::vector<std::string>& columnAttributeList,
                             const std::vector<std::string>& columnNameList) {
  database_->ReopenIfWritableAgain();
  const int openCode = SQLiteOpen();
  if (openCode != SQLITE_OK) return openCode;
  int result = SQLITE_OK;
  switch (IsExistTable()) {
    case ExistTableState::EXIST_TABLE: IsLackingForColumns(columnAttributeList, columnNameList); break;
    case ExistTableState::ERROR: result = SQLITE_ERROR; break;
    case ExistTableState::NOT_EXIST_TABLE: {
      // Without names or attributes no table is created, and the result stays SQLITE_OK.
      if (columnNameList.empty() || columnAttributeList.empty()) break;
      SqlStatement statement;
      if (Prepare(CreateTableSentence(columnAttributeList, columnNameList), statement) != SQLITE_OK ||
          !StepSucceeded(statement)) {
        result = SQLITE_ERROR;
      }
      break;
    }
  }
  SQLiteClose();
  return result;
}

// Columns are added by name: a table written by any earlier version gets exactly the columns it
// lacks, whatever order versions added them in.
bool AbstructDAO::IsLackingForColumns(const std::vector<std::string>& columnAttributeList,
                                      const std::vector<std::string>& columnNameList) {
  if (columnNameList.empty()) return false;
  std::vector<std::string> existing;
  {
    SqlStatement probe;
    // LIMIT 0 returns no rows but still describes the columns. The enclosing block ends the
    // probe's life before ALTER TABLE changes the same table.
    if (Prepare("SELECT * FROM " + tableName_ + " LIMIT 0", probe) != SQLITE_OK) return false;
    for (int c = 0; c < probe.ColumnCount(); ++c) existing.push_back(probe.ColumnName(c));
  }
  bool lacking = false;
  for (size_t i = 0; i < columnNameList.size(); ++i) {
    if (std::find(existing.begin(), existing.end(), columnNameList[i]) != existing.end()) continue;
    lacking = true;
    const std::string sql =
        "ALTER TABLE " + tableName_ + " ADD COLUMN " + columnNameList[i] + " " + At(columnAttributeList, i);
    if (Exec(sql) != SQLITE_OK) return false;
  }
  return lacking;
}

int AbstructDAO::ParameterBinding(SqlStatement& statement, const std::vector<std::string>& columnAttributeList,
                                  const std::vector<std::vector<std::string>>& fieldDataList) {
  const size_t rows = fieldDataList.empty() ? 0 : fieldDataList[0].size();
  // Values are column-major, fieldDataList[column][row]. Every column must be as long as the
  // first, or the row loop would index past the end of a shorter one; this is checked before
  // anything is bound.
  for (const auto& column : fieldDataList) {
    if (column.size() != rows) return SQLITE_ERROR;
  }
  for (size_t r = 0; r < rows; ++r) {
    for (size_t c = 0; c < fieldDataList.size(); ++c) {
      const std::string& attribute = At(columnAttributeList, c);
      // SQLite numbers its parameters from 1, so column index 0 binds to parameter 1.
      const int bound = BindCell(statement, static_cast<int>(c + 1), attribute, fieldDataList[c][r]);
      if (bound == SQLITE_MISMATCH) {
        // Only a mismatch needs its own text, because the value was rejected here before SQLite
        // saw it. Row and column are reported counting from 1.
        database_->NoteFailure(bound, "row " + std::to_string(r + 1) + ": the value '" + fieldDataList[c][r] +
                                          "' does not fit column " + std::to_string(c + 1) + " (" + attribute + ")");
      } else if (bound != SQLITE_OK) {
        database_->NoteFailure(bound);
      }
      if (bound != SQLITE_OK) return SQLITE_ERROR;
    }
    if (!StepSucceeded(statement)) return SQLITE_ERROR;
    // A statement must be reset before it can be bound again. Clearing returns every parameter to
    // NULL, so a column that binds nothing cannot repeat the previous row's value.
    if (statement.Reset() != SQLITE_OK || statement.ClearBindings() != SQLITE_OK) return SQLITE_ERROR;
  }
  return SQLITE_OK;
}

int AbstructDAO::InsertRows(const std::vector<std::string>& columnAttributeList,
                            const std::vector<std::string>& columnNameList,
                            const std::vector<std::vector<std::string>>& fieldDataList) {
  SqlStatement statement;
  // One prepared statement serves all rows; the transaction around it belongs to the caller, which
  // lets InsertData and RebuildTable share this step.
  if (Prepare(ReplaceSentence(columnNameList, fieldDataList.size()), statement) != SQLITE_OK) return SQLITE_ERROR;
  return ParameterBinding(statement, columnAttributeList, fieldDataList);
}

int AbstructDAO::InsertData(const std::vector<std::string>& columnAttributeList,
                            const std::vector<std::string>& columnNameList,
                            const std::vector<std::vector<std::string>>& fieldDataList, bool /*shouldClean*/) {
  database_->ReopenIfWritableAgain();
  if (SQLiteOpen() != SQLITE_OK) return SQLITE_ERROR;
  int result = SQLITE_ERROR;
  if (TransactionStart() == SQLITE_OK) {
    // Any row that fails to bind or step undoes the rows before it as well, so the table gets all
    // of them or none.
    if (InsertRows(columnAttributeList, columnNameList, fieldDataList) == SQLITE_OK &&
        TransactionCommit() == SQLITE_OK) {
      result = SQLITE_OK;
    } else {
      TransactionRollBack();
    }
  }
  SQLiteClose();
  return result;
}

int AbstructDAO::RunSentence(const std::string& sql, const std::vector<std::string>& values) {
  // Cleared first, and again on failure below, so LastChanges() cannot report the count of an
  // earlier statement.
  lastChanges_ = 0;
  database_->ReopenIfWritableAgain();
  if (SQLiteOpen() != SQLITE_OK) return SQLITE_ERROR;
  int result = SQLITE_ERROR;
  if (TransactionStart() == SQLITE_OK) {
    SqlStatement statement;
    bool ready = Prepare(sql, statement) == SQLITE_OK;
    for (size_t i = 0; ready && i < values.size(); ++i) {
      // Values are bound by position, the first to the first placeholder, and always as text;
      // SQLite then applies the column's own type affinity when storing them.
      const int bound = statement.BindText(static_cast<int>(i + 1), values[i]);
      if (bound != SQLITE_OK) database_->NoteFailure(bound);
      ready = bound == SQLITE_OK;
    }
    if (ready && StepSucceeded(statement)) {
      lastChanges_ = sqlite3_changes(database_->Handle());
      // Finalized before the commit so that this statement is no longer active when the
      // transaction ends.
      statement.Finalize();
      if (TransactionCommit() == SQLITE_OK) result = SQLITE_OK;
    }
    if (result != SQLITE_OK) {
      lastChanges_ = 0;
      TransactionRollBack();
    }
  }
  SQLiteClose();
  return result;
}

int AbstructDAO::InsertDataBySentence(const std::string& attributesText, const std::string& valuesText) {
  // Both texts are placed in the statement as written, with nothing bound, so the caller must
  // supply complete SQL literals, quotes included.
  return RunSentence("INSERT INTO " + tableName_ + " ( " + attributesText + " ) VALUES ( " + valuesText + " );", {});
}

int AbstructDAO::UpdateBySentence(const std::string& set, const std::string& where,
                                  const std::vector<std::string>& values) {
  // An empty `where` updates every row of the table.
  const std::string sql = where.empty() ? "UPDATE " + tableName_ + " SET " + set + ";"
                                        : "UPDATE " + tableName_ + " SET " + set + " WHERE " + where + ";";
  return RunSentence(sql, values);
}

int AbstructDAO::CountAllData() {
  if (SQLiteOpen() != SQLITE_OK) return 0;
  int count = 0;
  {
    SqlStatement statement;
    if (Prepare("SELECT COUNT(*) FROM " + tableName_ + ";", statement) == SQLITE_OK) {
      if (StepSucceeded(statement)) count = statement.ColumnInt(0);
    }
  }
  SQLiteClose();
  return count;
}

bool AbstructDAO::HasAnyRow() {
  if (SQLiteOpen() != SQLITE_OK) return false;
  bool any = false;
  {
    SqlStatement statement;
    // EXISTS yields a single row holding 0 or 1 even for an empty table, so the step succeeds
    // either way and the column carries the answer.
    if (Prepare("SELECT EXISTS (SELECT 1 FROM " + tableName_ + ");", statement) == SQLITE_OK) {
      any = StepSucceeded(statement) && statement.ColumnInt(0) == 1;
    }
  }
  SQLiteClose();
  return any;
}

// A table that does not exist counts as dropped, which lets RebuildTable also create one for the
// first time.
int AbstructDAO::DropInTransaction() {
  switch (IsExistTable()) {
    case ExistTableState::NOT_EXIST_TABLE: return SQLITE_OK;
    case ExistTableState::ERROR: return SQLITE_ERROR;
    case ExistTableState::EXIST_TABLE: break;
  }
  SqlStatement statement;
  if (Prepare("DROP TABLE " + tableName_ + ";", statement) != SQLITE_OK) return SQLITE_ERROR;
  return StepSucceeded(statement) ? SQLITE_OK : SQLITE_ERROR;
}

int AbstructDAO::RebuildTable(const std::vector<std::string>& columnAttributeList,
                              const std::vector<std::string>& columnNameList,
                              const std::vector<std::vector<std::string>>& fieldDataList) {
  // Checked before the drop, since CreateTableSentence reads the first name.
  if (columnNameList.empty()) return SQLITE_ERROR;
  database_->ReopenIfWritableAgain();
  if (SQLiteOpen() != SQLITE_OK) return SQLITE_ERROR;
  int result = SQLITE_ERROR;
  // SQLite includes DROP and CREATE in the transaction, so a rollback brings back the old table
  // with its rows.
  if (TransactionStart() == SQLITE_OK) {
    bool ok = DropInTransaction() == SQLITE_OK;
    if (ok) {
      SqlStatement create;
      ok = Prepare(CreateTableSentence(columnAttributeList, columnNameList), create) == SQLITE_OK &&
           StepSucceeded(create);
    }
    // With no columns the insert would read "() VALUES ()", which SQLite rejects; an empty fill is
    // skipped and leaves a new, empty table.
    if (ok && !fieldDataList.empty() && !fieldDataList[0].empty()) {
      ok = InsertRows(columnAttributeList, columnNameList, fieldDataList) == SQLITE_OK;
    }
    if (ok && TransactionCommit() == SQLITE_OK) {
      result = SQLITE_OK;
    } else {
      TransactionRollBack();
    }
  }
  SQLiteClose();
  return result;
}
