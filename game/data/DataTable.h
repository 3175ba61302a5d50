#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/DataRow.h"

// The rows of one query, in result order, carried from the database layer to the entity
// conversions.
class DataTable {
 public:
  const std::vector<std::string>& Columns() const { return *columns_; }
  void AddColumn(std::string name);
  // Adds a row mapping Columns()[i] to values[i]; throws std::invalid_argument when the counts
  // differ.
  void AddRow(std::vector<DbValue> values);

  const std::vector<DataRow>& Rows() const { return rows_; }
  const DataRow& operator[](size_t index) const { return rows_.at(index); }
  size_t RowCount() const { return rows_.size(); }
  bool Empty() const { return rows_.empty(); }

 private:
  std::shared_ptr<std::vector<std::string>> columns_ = std::make_shared<std::vector<std::string>>();
  std::vector<DataRow> rows_;
};
