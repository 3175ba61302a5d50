#include "game/data/DataTable.h"

#include <stdexcept>
#include <utility>

void DataTable::AddColumn(std::string name) {
  // Rows share the column list, so it may only grow before the first row.
  if (!rows_.empty()) throw std::logic_error("columns must be added before the first row");
  columns_->push_back(std::move(name));
}

void DataTable::AddRow(std::vector<DbValue> values) {
  if (values.size() != columns_->size()) {
    throw std::invalid_argument("The number of values in the row must match the number of column");
  }
  rows_.emplace_back(columns_, std::move(values));
}
