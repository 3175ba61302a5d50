/*
 * Wraps one SQLite statement handle and turns result cells into the database layer's values. The
 * usual order is Prepare, the Bind calls, then Step until the rows end, with ColumnValue reading
 * the current row; ReadAll and VisitAll do that stepping themselves. Bind indexes start at 1,
 * column indexes at 0.
 */
#include "game/data/SqlStatement.h"

#include "game/data/SqlCipher.h"

SqlStatement::~SqlStatement() { Finalize(); }

int SqlStatement::Prepare(sqlite3* connection, std::string_view sql) {
  // Lets one object be prepared again without leaking the statement it held.
  Finalize();
  // The length is passed because a string_view need not end in a zero byte.
  return sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
}

int SqlStatement::Step() { return sqlite3_step(statement_); }
int SqlStatement::Reset() { return sqlite3_reset(statement_); }
int SqlStatement::ClearBindings() { return sqlite3_clear_bindings(statement_); }

void SqlStatement::Finalize() {
  if (statement_ == nullptr) return;
  sqlite3_finalize(statement_);
  // Cleared so that a later Finalize, such as the destructor's, does not free the handle twice.
  statement_ = nullptr;
}

int SqlStatement::BindText(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text before returning, so the view may end before the
  // step.
  return sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

int SqlStatement::BindInt64(int index, int64_t value) {
  return sqlite3_bind_int64(statement_, index, static_cast<sqlite3_int64>(value));
}

int SqlStatement::BindDouble(int index, double value) { return sqlite3_bind_double(statement_, index, value); }

int SqlStatement::ColumnCount() const { return statement_ != nullptr ? sqlite3_column_count(statement_) : 0; }

std::string SqlStatement::ColumnName(int index) const {
  const char* name = sqlite3_column_name(statement_, index);
  return name != nullptr ? name : "";
}

int SqlStatement::ColumnInt(int index) const { return sqlite3_column_int(statement_, index); }

DbValue SqlStatement::ColumnValue(int index) const {
  // The cell's own value object: one call per question instead of the column calls' lookup
  // and error check each time, which a table of a hundred thousand rows feels. Reading it
  // directly is sound here: a connection has no lock of its own and one thread uses it.
  sqlite3_value* cell = sqlite3_column_value(statement_, index);
  switch (sqlite3_value_type(cell)) {
    case SQLITE_INTEGER: return static_cast<int32_t>(sqlite3_value_int(cell));
    case SQLITE_FLOAT: return sqlite3_value_double(cell);
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(cell));
      // Asked after the text, because fetching the text can convert it and change its byte count.
      const int bytes = sqlite3_value_bytes(cell);
      return std::string(text != nullptr ? text : "", static_cast<size_t>(bytes));
    }
    case SQLITE_BLOB: {
      const auto* blob = static_cast<const uint8_t*>(sqlite3_value_blob(cell));
      const int bytes = sqlite3_value_bytes(cell);
      // An empty blob comes back as a null pointer with 0 bytes, which gives an empty vector.
      return std::vector<uint8_t>(blob, blob + bytes);
    }
    default: return std::monostate{};
  }
}

void SqlStatement::ReadAll(DataTable& table) {
  const int columns = ColumnCount();
  for (int c = 0; c < columns; ++c) table.AddColumn(ColumnName(c));
  while (Step() == SQLITE_ROW) {
    std::vector<DbValue> values;
    values.reserve(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) values.push_back(ColumnValue(c));
    table.AddRow(std::move(values));
  }
}

// The row's values are overwritten at each step, so `visit` must copy what it wants to keep. A
// visitor that stops early leaves SQLITE_ROW as the returned code.
int SqlStatement::VisitAll(const std::function<bool(const DataRow&)>& visit) {
  const int columns = ColumnCount();
  auto names = std::make_shared<std::vector<std::string>>();
  for (int c = 0; c < columns; ++c) names->push_back(ColumnName(c));
  DataRow row(std::move(names), std::vector<DbValue>(static_cast<size_t>(columns)));
  int code = SQLITE_ROW;
  while ((code = Step()) == SQLITE_ROW) {
    for (int c = 0; c < columns; ++c) row.SetValue(static_cast<size_t>(c), ColumnValue(c));
    if (!visit(row)) break;
  }
  return code;
}

// SQLITE_OK is not accepted, so this does not suit the codes of Prepare, Reset or the Bind calls.
bool IsStepSuccess(int code) { return code == SQLITE_ROW || code == SQLITE_DONE; }
