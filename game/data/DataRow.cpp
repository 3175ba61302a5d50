/*
 * Finds cells by a linear search of the shared column names; with duplicate names the first match
 * wins.
 */
#include "game/data/DataRow.h"

#include <utility>

DataRow::DataRow(std::shared_ptr<const std::vector<std::string>> columns, std::vector<DbValue> values)
    : columns_(std::move(columns)), values_(std::move(values)) {}

const DbValue& DataRow::operator[](std::string_view column) const {
  // Static, so the returned reference stays valid after the call.
  static const DbValue null;
  for (size_t i = 0; i < columns_->size(); ++i) {
    if ((*columns_)[i] == column) return values_[i];
  }
  return null;
}

bool DataRow::HasColumn(std::string_view column) const {
  for (const auto& name : *columns_) {
    if (name == column) return true;
  }
  return false;
}
