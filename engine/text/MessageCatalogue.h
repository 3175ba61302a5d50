#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/text/PluralRule.h"

namespace engine {

// One language's compiled gettext catalogue (a .mo file, as msgfmt writes it): the translations
// by context and message id, and the plural rule of its header. Lookups without a context never allocate.
class MessageCatalogue {
 public:
  // Reads a .mo file of either byte order. A file that is missing or damaged (bad magic,
  // offsets past the end, a plural rule that cannot be parsed) gives nothing and says why.
  static std::optional<MessageCatalogue> Parse(std::string_view bytes, std::string* whyNot = nullptr);
  static std::optional<MessageCatalogue> Load(const std::filesystem::path& file, std::string* whyNot = nullptr);

  // The translation of `id` in `context` ("" for none), or null when the catalogue has none.
  const std::string* Find(std::string_view context, std::string_view id) const;
  // The plural form for n of the entry whose singular id is `id`; null when there is none.
  const std::string* FindPlural(std::string_view context, std::string_view id, std::uint64_t n) const;

  // Every translated text (each plural form apart), in no particular order.
  template <class Visit>
  void ForEachText(Visit visit) const {
    for (const auto& [key, forms] : entries_) {
      for (const std::string& text : forms.texts) visit(text);
    }
  }

  const PluralRule& pluralRule() const { return plural_; }
  size_t size() const { return entries_.size(); }

 private:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  struct Forms {
    std::vector<std::string> texts;  // msgstr[0], msgstr[1], ...
  };
  const Forms* Lookup(std::string_view context, std::string_view id) const;

  // Keyed by context, '\x04', id (as the .mo file keys them); the id alone without a context.
  std::unordered_map<std::string, Forms, KeyHash, std::equal_to<>> entries_;
  PluralRule plural_;
};

}  // namespace engine
