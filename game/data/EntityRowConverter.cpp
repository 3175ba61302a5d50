/*
 * Turns single database cells into typed entity fields and typed fields back into text. The Read
 * template picks a ReadCell overload by the type of each entity member and puts the column name in
 * front of any reason set here; FieldTexts picks a Text overload the same way. Integers are read
 * strictly, while numbers, flags and texts also accept NULL and give it a zero value. A ReadCell
 * that returns false has set the error and left the output as it was.
 */
#include "game/data/EntityRowConverter.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/Numbers.h"
#include "game/data/SqlText.h"

namespace {

// Names a cell's type for error texts. The case numbers follow the order of the alternatives in
// DbValue, so reordering that variant means changing them too.
const char* CellTypeName(const DbValue& cell) {
  switch (cell.index()) {
    case 0: return "NULL";
    case 1: return "INTEGER";
    case 2: return "REAL";
    case 3: return "TEXT";
    default: return "BLOB";
  }
}

// The size test has to come first: std::equal walks the whole text and would run past the end of a
// shorter word. The casts keep std::tolower defined for characters whose char value is negative.
bool EqualsIgnoreCase(const std::string& text, std::string_view word) {
  return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

// Nothing is converted here: NULL, a REAL such as 3.0 and the text "3" are all refused, so an
// integer column with a missing value makes the whole row fail.
bool EntityRowConverter::ReadCell(const DbValue& cell, int32_t& out, std::string& error) {
  if (const auto* value = std::get_if<int32_t>(&cell)) {
    out = *value;
    return true;
  }
  error = std::string(CellTypeName(cell)) + " is not an integer";
  return false;
}

// Cells carry integers as int32_t, so the value is read by the overload above and then widened
// with its sign kept.
bool EntityRowConverter::ReadCell(const DbValue& cell, int64_t& out, std::string& error) {
  int32_t narrow = 0;
  if (!ReadCell(cell, narrow, error)) return false;
  out = narrow;
  return true;
}

bool EntityRowConverter::ReadCell(const DbValue& cell, SkinType& out, std::string& error) {
  int32_t value = 0;
  if (!ReadCell(cell, value, error)) return false;
  out = static_cast<SkinType>(value);
  return true;
}

// NULL becomes 0, and integer and REAL cells are narrowed to float. A text must parse as a number,
// otherwise it is quoted in the error.
bool EntityRowConverter::ReadCell(const DbValue& cell, float& out, std::string& error) {
  if (std::holds_alternative<std::monostate>(cell)) {
    out = 0;
    return true;
  }
  if (const auto* value = std::get_if<int32_t>(&cell)) {
    out = static_cast<float>(*value);
    return true;
  }
  if (const auto* value = std::get_if<double>(&cell)) {
    out = static_cast<float>(*value);
    return true;
  }
  if (const auto* text = std::get_if<std::string>(&cell)) {
    if (const auto parsed = SqlText::ParseReal(*text)) {
      out = static_cast<float>(*parsed);
      return true;
    }
    error = "the text \"" + *text + "\" is not a number";
    return false;
  }
  error = "BLOB is not a number";
  return false;
}

// A number is true unless it is 0. A text counts only as "true" or "false" in either letter case,
// so the "True" written by Text(bool) reads back, while the text "1" is an error.
bool EntityRowConverter::ReadCell(const DbValue& cell, bool& out, std::string& error) {
  if (std::holds_alternative<std::monostate>(cell)) {
    out = false;
    return true;
  }
  if (const auto* value = std::get_if<int32_t>(&cell)) {
    out = *value != 0;
    return true;
  }
  if (const auto* value = std::get_if<double>(&cell)) {
    out = *value != 0;
    return true;
  }
  if (const auto* text = std::get_if<std::string>(&cell)) {
    if (EqualsIgnoreCase(*text, "true") || EqualsIgnoreCase(*text, "false")) {
      out = EqualsIgnoreCase(*text, "true");
      return true;
    }
    error = "the text \"" + *text + "\" is not a flag";
    return false;
  }
  error = "BLOB is not a flag";
  return false;
}

// NULL gives an empty text, but numbers are not formatted: an integer cell fails with "INTEGER is
// not a text".
bool EntityRowConverter::ReadCell(const DbValue& cell, std::string& out, std::string& error) {
  if (std::holds_alternative<std::monostate>(cell)) {
    out.clear();
    return true;
  }
  if (const auto* text = std::get_if<std::string>(&cell)) {
    out = *text;
    return true;
  }
  error = std::string(CellTypeName(cell)) + " is not a text";
  return false;
}

std::string EntityRowConverter::Text(int32_t value) { return std::to_string(value); }
std::string EntityRowConverter::Text(int64_t value) { return std::to_string(value); }
std::string EntityRowConverter::Text(float value) { return engine::Numbers::FormatFloat(value); }
std::string EntityRowConverter::Text(bool value) { return value ? "True" : "False"; }
std::string EntityRowConverter::Text(const std::string& value) { return value; }
// Written as its number, the form the SkinType overload of ReadCell takes back.
std::string EntityRowConverter::Text(SkinType value) { return std::to_string(static_cast<int32_t>(value)); }
