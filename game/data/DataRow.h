#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One cell of a query result, by the stored type: NULL, INTEGER (read as 32 bits), REAL, TEXT
// or BLOB.
using DbValue = std::variant<std::monostate, int32_t, double, std::string, std::vector<uint8_t>>;

// One row of a query result: the value stored under each column name.
class DataRow {
 public:
  DataRow(std::shared_ptr<const std::vector<std::string>> columns, std::vector<DbValue> values);

  // The cell under `column`; a NULL value both for a NULL cell and for a column the row lacks.
  const DbValue& operator[](std::string_view column) const;
  // The same, looking first at column number `expected`, where a query of the table's own
  // column order has it.
  const DbValue& At(size_t expected, std::string_view column) const {
    if (expected < columns_->size() && (*columns_)[expected] == column) return values_[expected];
    return (*this)[column];
  }
  bool HasColumn(std::string_view column) const;
  // Whether the row's first columns are `names`, in this order. The answer is kept for the list
  // last asked about (by its address; ask with a list that lives as long as the row): a row
  // refilled for row after row of one query keeps its columns.
  bool BeginsWith(const std::vector<std::string_view>& names) const;
  const std::vector<DbValue>& Values() const { return values_; }
  // Puts `value` in the cell of column number `column` (a row reused for row after row).
  void SetValue(size_t column, DbValue value) { values_.at(column) = std::move(value); }

 private:
  std::shared_ptr<const std::vector<std::string>> columns_;
  std::vector<DbValue> values_;
  mutable const std::vector<std::string_view>* askedNames_ = nullptr;
  mutable bool beginsWithAsked_ = false;
};
