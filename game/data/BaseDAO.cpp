/*
 * Each operation here runs between SQLiteOpen and SQLiteClose, and a failed open or prepare ends
 * as an empty table, no visits or false.
 */
#include "game/data/BaseDAO.h"

#include "game/data/SqlCipher.h"
#include "game/data/SqlStatement.h"

DataTable BaseDAO::ExecuteQuery(const std::string& query) {
  DataTable table;
  if (SQLiteOpen() != SQLITE_OK) return table;
  {
    // The inner block destroys the statement before SQLiteClose runs, so the close does not meet a
    // live statement.
    SqlStatement statement;
    if (Prepare(query, statement) == SQLITE_OK) statement.ReadAll(table);
  }
  SQLiteClose();
  return table;
}

DataTable BaseDAO::GetDataById(const std::string& id) {
  return ExecuteQuery("SELECT * FROM " + TableName() + " WHERE id = " + id + ";");
}

void BaseDAO::VisitAllData(const std::function<bool(const DataRow&)>& visit) {
  if (SQLiteOpen() != SQLITE_OK) return;
  {
    SqlStatement statement;
    if (Prepare("SELECT * FROM " + TableName() + ";", statement) == SQLITE_OK) statement.VisitAll(visit);
  }
  SQLiteClose();
}

DataTable BaseDAO::GetAllData() { return ExecuteQuery("SELECT * FROM " + TableName() + ";"); }

bool BaseDAO::DropTable() {
  if (SQLiteOpen() != SQLITE_OK) return false;
  bool dropped = false;
  if (IsExistTable() == ExistTableState::EXIST_TABLE) {
    SqlStatement statement;
    // The drop is stepped only if it was prepared, and both must succeed for true.
    dropped = Prepare("DROP TABLE " + TableName() + ";", statement) == SQLITE_OK && StepSucceeded(statement);
  }
  SQLiteClose();
  return dropped;
}
