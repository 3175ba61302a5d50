/*
 * Finds cells by scanning the shared column list from the front, so the first of two equal names
 * wins.
 */
#include "game/data/DataRow.h"

#include <algorithm>
#include <utility>

DataRow::DataRow(std::shared_ptr<const std::vector<std::string>> columns, std::vector<DbValue> values)
    : columns_(std::move(columns)), values_(std::move(values)) {}

const DbValue& DataRow::operator[](std::string_view column) const {
  // One static NULL, so the reference returned for a missing column outlives the call.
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

bool DataRow::BeginsWith(const std::vector<std::string_view>& names) const {
  if (askedNames_ == &names) return beginsWithAsked_;
  askedNames_ = &names;
  // The size test comes first: std::equal would otherwise read past a shorter column list.
  beginsWithAsked_ = names.size() <= columns_->size() && std::equal(names.begin(), names.end(), columns_->begin());
  return beginsWithAsked_;
}
