/*
 * Holds a text as a small tree of ids and values and turns it into a string only when Resolve is
 * called. Resolve picks the pattern through Language, resolves the arguments the same way, and
 * lets FormatText put them in. Nothing translated is stored, so a later call follows a language
 * switch.
 */
#include "engine/text/LocalText.h"

#include "engine/text/Language.h"

namespace engine {

LocalText LocalText::Plain(std::string text) {
  LocalText plain;
  plain.id_ = std::move(text);
  plain.literal_ = true;
  return plain;
}

LocalText& LocalText::Arg(std::string value) {
  LocalText literal;
  literal.id_ = std::move(value);
  literal.literal_ = true;
  args_.push_back(std::move(literal));
  return *this;
}

LocalText& LocalText::Arg(const LocalText& text) {
  args_.push_back(text);
  return *this;
}

std::string LocalText::Resolve() const {
  // A literal without arguments skips formatting, so braces in a name or number stay as they are.
  if (literal_ && args_.empty()) return id_;
  const std::string_view pattern = literal_          ? std::string_view(id_)
                                   : plural_.empty() ? Language::Text(id_)
                                                     : Language::Plural(id_, plural_, count_);
  if (args_.empty() && plural_.empty()) return std::string(pattern);
  std::vector<std::string> values;
  values.reserve(args_.size() + 1);
  // Arguments resolve recursively, so nested catalogue texts use the same current language as the
  // pattern.
  for (const LocalText& arg : args_) values.push_back(arg.Resolve());
  // A plural text without values of its own shows its count as {0}.
  if (values.empty()) values.push_back(std::to_string(count_));
  return FormatText(pattern, values);
}

// Values are copied in without being scanned again, so a value containing "{1}" is not expanded.
// With values "a" and "b", "{1}-{0} {5}" gives "b-a {5}": an index without a value stays visible.
std::string FormatText(std::string_view pattern, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '0' && pattern[i + 1] <= '9' &&
        pattern[i + 2] == '}') {
      const auto index = static_cast<size_t>(pattern[i + 1] - '0');
      if (index < values.size()) {
        out += values[index];
        // Together with the loop's own step this passes the three characters of the placeholder.
        i += 2;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

LocalText TrText(std::string_view id) {
  LocalText text;
  text.id_ = std::string(id);
  return text;
}

LocalText TrTextN(std::string_view singular, std::string_view plural, std::uint64_t n) {
  LocalText text;
  text.id_ = std::string(singular);
  text.plural_ = std::string(plural);
  text.count_ = n;
  return text;
}

}  // namespace engine
