#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A text the player reads, kept as its source (English) id and its values so that it can be put
// into the current language again after a switch: a label holding one (Text::SetText) shows the
// new language in the next frame. Values fill "{0}", "{1}", ... of the translated pattern; a
// plural text picks its form by the count through the catalogue's plural rule. Made through
// TrText and TrTextN (Tr.h), which the extraction of the catalogue's texts looks for.
class LocalText {
 public:
  LocalText() = default;
  // A text shown as it is (a name, a number), or a pattern of values ("{0}\n{1}") that are
  // themselves catalogue texts: only the values follow a language switch.
  static LocalText Plain(std::string text);

  // Fills the next "{n}". A value is shown as it is (names, numbers), never translated.
  LocalText& Arg(std::string value);
  template <std::integral Integer>
  LocalText& Arg(Integer value) {
    return Arg(std::to_string(value));
  }
  // A value that is itself a text of the catalogue, put into the language with the rest.
  LocalText& Arg(const LocalText& text);

  // The text in the current language.
  std::string Resolve() const;
  bool empty() const { return id_.empty(); }
  const std::string& id() const { return id_; }

  friend LocalText TrText(std::string_view id);
  friend LocalText TrTextN(std::string_view singular, std::string_view plural, std::uint64_t n);

 private:
  std::string id_;
  std::string plural_;  // empty: no plural forms
  std::uint64_t count_ = 0;
  std::vector<LocalText> args_;  // a plain value is an arg with `literal_` set
  bool literal_ = false;
};

// A text of the catalogue, looked up whenever it is shown.
LocalText TrText(std::string_view id);
// A text with plural forms: the catalogue's form for n, "{0}" standing for n unless Arg fills it.
LocalText TrTextN(std::string_view singular, std::string_view plural, std::uint64_t n);

// "{0}" .. "{9}" of the pattern filled with the values, in order; other braces stay as written.
std::string FormatText(std::string_view pattern, const std::vector<std::string>& values);

}  // namespace engine
