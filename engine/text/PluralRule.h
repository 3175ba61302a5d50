#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

// The plural rule of a catalogue's "Plural-Forms" header ("nplurals=2; plural=(n != 1);"): the C
// expression gettext uses to pick a translation by count, parsed once and evaluated per lookup.
// It knows n, whole numbers, ! * / % + - < > <= >= == != && || ?: and parentheses, which is all
// the rules of the world's languages need. A rule that cannot be parsed gives nothing.
class PluralRule {
 public:
  struct Node;

  // One form, always 0 (languages without plurals, and a catalogue without the header).
  PluralRule();
  ~PluralRule();
  PluralRule(PluralRule&&) noexcept;
  PluralRule& operator=(PluralRule&&) noexcept;

  // The whole header value, as the catalogue's header entry holds it.
  static std::optional<PluralRule> Parse(std::string_view pluralForms);

  int count() const { return count_; }
  // The form for n, always within 0 .. count() - 1.
  int FormFor(std::uint64_t n) const;

 private:
  int count_ = 1;
  std::unique_ptr<Node> expression_;
};

}  // namespace engine
