#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/DataTable.h"

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement, finalized when it goes out of scope, so no statement outlives the
// operation that made it.
class SqlStatement {
 public:
  SqlStatement() = default;
  ~SqlStatement();
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;

  // Prepares `sql` on `connection`; 0 on success, else the SQLite result code.
  int Prepare(sqlite3* connection, std::string_view sql);
  int Step();
  int Reset();
  int ClearBindings();
  void Finalize();

  int BindText(int index, std::string_view text);
  int BindInt64(int index, int64_t value);
  int BindDouble(int index, double value);

  int ColumnCount() const;
  std::string ColumnName(int index) const;
  int ColumnInt(int index) const;
  // The cell as the database layer hands it on: INTEGER as 32 bits, REAL, TEXT, BLOB or NULL.
  DbValue ColumnValue(int index) const;

  // Reads every remaining result row into `table`, its column names first.
  void ReadAll(DataTable& table);
  // Calls `visit` with each result row in turn, in one row object refilled for every row, until
  // it returns false; the step code that ended the rows (SQLITE_DONE when all were read).
  int VisitAll(const std::function<bool(const DataRow&)>& visit);

 private:
  sqlite3_stmt* statement_ = nullptr;
};

// True for the step results that mean success: a row, or done.
bool IsStepSuccess(int code);
