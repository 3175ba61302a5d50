#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Rules for text that ends up in SQL: which names and column attributes may be spliced into a
// statement, and how cell texts are read as numbers (classic rules, never the user's locale).
class SqlText {
 public:
  // A plain identifier: a letter or underscore, then letters, digits or underscores; never one
  // of SQLite's own "sqlite_" names.
  static bool IsPlainIdentifier(std::string_view name);
  // A column attribute made only of SQLite type words and column constraints (an optional
  // DEFAULT with a number or a bare word); no quotes, semicolons, comments or brackets.
  static bool IsSafeColumnAttribute(std::string_view attribute);

  // A decimal 64-bit integer, optional sign, surrounding blanks allowed.
  static std::optional<int64_t> ParseInteger(std::string_view text);
  // A decimal number with an optional fraction and exponent, surrounding blanks allowed.
  static std::optional<double> ParseReal(std::string_view text);
};
