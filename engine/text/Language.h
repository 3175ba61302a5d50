#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/MessageCatalogue.h"

namespace engine {

// The language the player reads, and its compiled catalogue. Catalogues are
// <code>/LC_MESSAGES/plimbo-yard.mo (<code> as in the .po file's name: "en", "zh_CN") in the
// game's translations folder; a language is any folder there with a catalogue, so adding one
// needs no code.
// The source texts are English: with no catalogue at all the game still reads in English.
// Main thread only; a switch loads at most one small file and every text on screen shows in the
// new language from the next frame (see LocalText).
class Language {
 public:
  static constexpr const char* Domain = "plimbo-yard";
  static constexpr const char* Fallback = "en";

  // Where the catalogues are: <assets>/locale when the data package holds them (the web build's
  // package), else the installed translations folder (InstallLayout: share/locale, or the
  // build's locale/).
  static std::filesystem::path CatalogueFolder();
  static void SetCatalogueFolder(std::filesystem::path folder);  // empty: back to the default
  // Codes of the languages that have a catalogue, sorted.
  static std::vector<std::string> Available();

  // The available language a request names: the code itself, or the first whose language part
  // matches ("zh", "zh_TW.UTF-8" -> "zh_CN"); empty when none.
  static std::string Resolve(std::string_view requested);
  // The language of the system locale (LC_ALL, then LC_MESSAGES, then LANG): the available one it
  // names, else English.
  static std::string FromSystemLocale();

  // Switches to a language and reports whether its catalogue could be read; on failure (logged
  // once per language) the game reads the source texts, in English.
  static bool Use(std::string_view code);
  static const std::string& Current();
  // Grows at every switch, so a text shown from the catalogue knows when to look again.
  static std::uint64_t Revision();

  // The current catalogue's translation of `id`, or `id` itself when it has none.
  static std::string_view Text(std::string_view id);
  // The same with a context; `fallback` when the catalogue has no entry.
  static std::string_view Text(std::string_view context, std::string_view id, std::string_view fallback);
  // The plural form for n; the English rule (singular for 1) without an entry.
  static std::string_view Plural(std::string_view singular, std::string_view plural, std::uint64_t n);
  // The name a language gives itself ("English", "简体中文"): the entry "name" in context
  // "language" of its own catalogue, else its code.
  static std::string NativeName(std::string_view code);

 private:
  static const MessageCatalogue* Catalogue(std::string_view code);
};

}  // namespace engine
