/*
 * Checks names and column attributes before they are spliced into SQL, and hands cell texts to
 * engine::Numbers to be read as numbers. An attribute is cut into words at its spaces; each word
 * must be on a fixed list, apart from the value after DEFAULT, which must be a number or a bare
 * word. Nothing is kept between calls, so they can come in any order.
 */
#include "game/data/SqlText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "engine/platform/Numbers.h"

namespace {

// The cast matters: std::isalpha is undefined for a negative char other than EOF, and bytes above
// 127 are negative where char is signed.
bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool IsIdentifierPart(char c) { return IsIdentifierStart(c) || std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string Upper(std::string_view word) {
  std::string out(word);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

// The views point into the caller's text, which must outlive them. Only the space separates words,
// so a tab stays inside its word and fails the later checks.
std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

bool IsKnownAttributeWord(const std::string& word) {
  static constexpr std::array<std::string_view, 22> kWords = {
      "INTEGER", "INT",     "REAL",    "TEXT",          "BLOB",   "NUMERIC", "FLOAT",  "DOUBLE",
      "BOOLEAN", "PRIMARY", "KEY",     "AUTOINCREMENT", "NOT",    "NULL",    "UNIQUE", "DEFAULT",
      "ASC",     "DESC",    "COLLATE", "NOCASE",        "BINARY", "RTRIM"};
  return std::find(kWords.begin(), kWords.end(), word) != kWords.end();
}

// Takes "-1.5", ".5" and "5."; refuses "." for want of a digit, and "1e5" because an exponent is
// not read here.
bool IsNumberLiteral(std::string_view word) {
  if (!word.empty() && (word[0] == '-' || word[0] == '+')) word.remove_prefix(1);
  if (word.empty()) return false;
  bool digit = false;
  bool point = false;
  for (char c : word) {
    if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

bool IsBareWord(std::string_view word) {
  return !word.empty() && IsIdentifierStart(word[0]) && std::all_of(word.begin(), word.end(), IsIdentifierPart);
}

}  // namespace

bool SqlText::IsPlainIdentifier(std::string_view name) {
  if (name.empty() || !IsIdentifierStart(name[0])) return false;
  if (!std::all_of(name.begin(), name.end(), IsIdentifierPart)) return false;
  // Compared in upper case, so "Sqlite_x" is refused too, while "sqlite" has only six characters
  // and passes.
  return Upper(name.substr(0, std::min<size_t>(7, name.size()))) != "SQLITE_";
}

bool SqlText::IsSafeColumnAttribute(std::string_view attribute) {
  const auto words = SplitWords(attribute);
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string word = Upper(words[i]);
    if (!IsKnownAttributeWord(word)) return false;
    if (word == "DEFAULT") {
      if (i + 1 >= words.size()) return false;
      // Stepping i over the value keeps it from the word list: in "INTEGER DEFAULT 0" the 0 is
      // tested here and the loop ends.
      const std::string_view value = words[++i];
      if (!IsNumberLiteral(value) && !IsBareWord(value)) return false;
    }
  }
  // An empty or blank attribute has no words and passes.
  return true;
}

std::optional<int64_t> SqlText::ParseInteger(std::string_view text) { return engine::Numbers::ParseInt64(text); }

std::optional<double> SqlText::ParseReal(std::string_view text) { return engine::Numbers::ParseDouble(text); }
