#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/data/DataRow.h"
#include "game/data/entity/EntityColumn.h"

// Reads a database row into an entity and writes an entity's fields back as the texts the
// database takes, column by column through the entity's column table.
class EntityRowConverter {
 public:
  // The entity read from `row`, or nothing with the reason in `error`; never a partly filled one.
  template <typename T>
  static std::optional<T> Read(const DataRow& row, std::string& error) {
    T entity;
    // Asked once for all the rows of a query: a row in the table's own order is read by position.
    const bool inTableOrder = row.BeginsWith(ColumnNameViews<T>());
    size_t position = 0;
    for (const auto& column : T::Columns()) {
      const DbValue& cell = inTableOrder ? row.Values()[position] : row.At(position, column.Name);
      ++position;
      const bool ok = std::visit([&](auto member) { return ReadCell(cell, entity.*member, error); }, column.Member);
      if (!ok) {
        error = std::string("column ") + column.Name + ": " + error;
        return std::nullopt;
      }
    }
    return entity;
  }

  // The text form of each of the first `count` fields (all when count is larger), in column order.
  template <typename T>
  static std::vector<std::string> FieldTexts(const T& entity, size_t count = static_cast<size_t>(-1)) {
    std::vector<std::string> texts;
    for (const auto& column : T::Columns()) {
      if (texts.size() >= count) break;
      texts.push_back(std::visit([&](auto member) { return Text(entity.*member); }, column.Member));
    }
    return texts;
  }

  // Whether two records would write the same row: every column's field is equal.
  template <typename T>
  static bool SameFields(const T& a, const T& b) {
    for (const auto& column : T::Columns()) {
      const bool same = std::visit([&](auto member) { return a.*member == b.*member; }, column.Member);
      if (!same) return false;
    }
    return true;
  }

  // T's column names in table order, in a list that lives as long as the program.
  template <typename T>
  static const std::vector<std::string_view>& ColumnNameViews() {
    static const std::vector<std::string_view> names = [] {
      std::vector<std::string_view> list;
      for (const auto& column : T::Columns()) list.emplace_back(column.Name);
      return list;
    }();
    return names;
  }

  static std::vector<std::string> ColumnNames(const auto& columns) {
    std::vector<std::string> names;
    for (const auto& column : columns) names.emplace_back(column.Name);
    return names;
  }

  // The cell rules: integer, widened integer, number, flag, text, and skin kind by value.
  static bool ReadCell(const DbValue& cell, int32_t& out, std::string& error);
  static bool ReadCell(const DbValue& cell, int64_t& out, std::string& error);
  static bool ReadCell(const DbValue& cell, float& out, std::string& error);
  static bool ReadCell(const DbValue& cell, bool& out, std::string& error);
  static bool ReadCell(const DbValue& cell, std::string& out, std::string& error);
  static bool ReadCell(const DbValue& cell, SkinType& out, std::string& error);

  // Text forms: integers in decimal, floats in the short general form ("1", "0.5"), booleans
  // as "True"/"False", texts as they are.
  static std::string Text(int32_t value);
  static std::string Text(int64_t value);
  static std::string Text(float value);
  static std::string Text(bool value);
  static std::string Text(const std::string& value);
  static std::string Text(SkinType value);
};
