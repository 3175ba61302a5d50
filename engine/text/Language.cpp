/*
 * Keeps one language state for the whole program and answers text lookups from the catalogue it
 * points to. Use reads or reuses a catalogue, points the state at it and raises the revision; Text
 * and Plural then look through that pointer and return the source text while it is null or has no
 * entry. The result of each load is cached, and the pointer leads into that cache, so both must be
 * reset together. Resolve and FromSystemLocale only match locale names against the folders on
 * disk; switching is left to the caller.
 */
#include "engine/text/Language.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "engine/platform/Application.h"
#include "engine/platform/InstallLayout.h"
#include "engine/platform/Log.h"
#include "engine/render/FontGlyphs.h"
#include "engine/text/Tr.h"

namespace engine {
namespace {

struct LanguageState {
  std::filesystem::path folderOverride;
  std::string current = Language::Fallback;
  // Points into `loaded`, whose map nodes stay put when other languages are added. Null means the
  // source texts are shown.
  const MessageCatalogue* catalogue = nullptr;
  std::uint64_t revision = 1;
  // Catalogues read so far (none for a language whose file failed), kept for later switches.
  std::map<std::string, std::optional<MessageCatalogue>, std::less<>> loaded;
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
LanguageState& State() {
  static LanguageState state;
  return state;
}

std::filesystem::path CatalogueFile(const std::filesystem::path& folder, std::string_view code) {
  return folder / std::string(code) / "LC_MESSAGES" / (std::string(Language::Domain) + ".mo");
}

// A folder that cannot be opened gives an end iterator, so the loop is skipped and the answer is
// false.
bool HoldsCatalogues(const std::filesystem::path& folder) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (std::filesystem::is_regular_file(CatalogueFile(folder, entry.path().filename().string()), ec)) return true;
  }
  return false;
}

// TRANSLATORS: the name of the catalogue's language, written in that language ("English",
// "简体中文"): the settings list the languages by these names.
constexpr const char* kNativeNameId = TrContextNoop("language", "name");

// "zh_CN" gives "zh"; a code without a separator, such as "en", comes back whole because substr
// takes npos as "to the end".
std::string_view LanguagePart(std::string_view code) { return code.substr(0, code.find_first_of("_.@")); }

}  // namespace

// An override wins without a check that it holds catalogues. Otherwise the shipped folder is
// scanned on each call, since the answer is not cached.
std::filesystem::path Language::CatalogueFolder() {
  if (!State().folderOverride.empty()) return State().folderOverride;
  const std::filesystem::path shipped = Application::dataPath() / "locale";
  if (HoldsCatalogues(shipped)) return shipped;
  return InstallLayout::Folder(InstalledPart::Catalogues);
}

// Clearing the cache destroys the catalogue in use, so the pointer goes with it, and views
// returned earlier by Text or Plural into a catalogue end here too. The current code is kept, but
// texts come from the source until Use is called again.
void Language::SetCatalogueFolder(std::filesystem::path folder) {
  auto& state = State();
  state.folderOverride = std::move(folder);
  state.loaded.clear();
  state.catalogue = nullptr;
  ++state.revision;
}

// The set gives the sorted order, which Resolve relies on to pick the same language each time.
std::vector<std::string> Language::Available() {
  std::set<std::string> codes;
  const std::filesystem::path folder = CatalogueFolder();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string code = entry.path().filename().string();
    if (std::filesystem::is_regular_file(CatalogueFile(folder, code), ec)) codes.insert(code);
  }
  return {codes.begin(), codes.end()};
}

// The encoding and modifier are cut first, then an exact match is tried over the whole list before
// a looser one. With only "en" and "zh_CN" present, "en_GB.UTF-8" becomes "en_GB", matches neither
// exactly, then matches "en" by its language part.
std::string Language::Resolve(std::string_view requested) {
  if (requested.empty()) return {};
  const std::vector<std::string> available = Available();
  const std::string_view wanted = requested.substr(0, requested.find_first_of(".@"));
  for (const std::string& code : available) {
    if (code == wanted) return code;
  }
  for (const std::string& code : available) {
    if (LanguagePart(code) == LanguagePart(wanted)) return code;
  }
  return {};
}

std::string Language::FromSystemLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    // The first variable that is set and not empty decides, even when it names no available
    // language: LC_ALL=C gives the fallback although LANG may name a language that exists.
    const std::string found = Resolve(value);
    return found.empty() ? Fallback : found;
  }
  return Fallback;
}

const MessageCatalogue* Language::Catalogue(std::string_view code) {
  auto& state = State();
  auto found = state.loaded.find(code);
  if (found == state.loaded.end()) {
    const std::filesystem::path file = CatalogueFile(CatalogueFolder(), code);
    std::string whyNot;
    auto catalogue = MessageCatalogue::Load(file, &whyNot);
    if (!catalogue)
      Log::Warning("The catalogue of language " + std::string(code) + " (" + file.string() + ") " + whyNot);
    // A failed load is stored as an empty optional, so the file is not tried again and the warning
    // is not repeated until the cache is cleared.
    found = state.loaded.emplace(std::string(code), std::move(catalogue)).first;
  }
  return found->second ? &*found->second : nullptr;
}

// The requested code becomes current even when its catalogue fails to load, so Current can name a
// language whose texts are shown from the source. The revision rises on each call, also for the
// language already in use.
bool Language::Use(std::string_view code) {
  auto& state = State();
  const MessageCatalogue* catalogue = Catalogue(code);
  state.current = std::string(code);
  state.catalogue = catalogue;
  ++state.revision;
  // The font holds every character the language can show before its first frame.
  if (catalogue) catalogue->ForEachText([](const std::string& text) { FontGlyphs::AddGlyphText(text); });
  return catalogue != nullptr;
}

const std::string& Language::Current() { return State().current; }

std::uint64_t Language::Revision() { return State().revision; }

// The view leads either into the catalogue or back to the caller's `id`, so it must not outlive
// whichever it came from.
std::string_view Language::Text(std::string_view id) {
  const MessageCatalogue* catalogue = State().catalogue;
  if (catalogue == nullptr) return id;
  const std::string* found = catalogue->Find({}, id);
  return found ? std::string_view(*found) : id;
}

std::string_view Language::Text(std::string_view context, std::string_view id, std::string_view fallback) {
  const MessageCatalogue* catalogue = State().catalogue;
  if (catalogue == nullptr) return fallback;
  const std::string* found = catalogue->Find(context, id);
  return found ? std::string_view(*found) : fallback;
}

// An entry that lacks the chosen form, or has it empty, also falls to the English rule: 0 and 2
// take `plural`, 1 takes `singular`.
std::string_view Language::Plural(std::string_view singular, std::string_view plural, std::uint64_t n) {
  const MessageCatalogue* catalogue = State().catalogue;
  const std::string* found = catalogue ? catalogue->FindPlural({}, singular, n) : nullptr;
  if (found) return *found;
  return n == 1 ? singular : plural;
}

// Goes through the cache, so asking for a name may read that language's file but leaves the
// current language alone.
std::string Language::NativeName(std::string_view code) {
  const MessageCatalogue* catalogue = Catalogue(code);
  const std::string* name = catalogue ? catalogue->Find("language", kNativeNameId) : nullptr;
  return name ? *name : std::string(code);
}

}  // namespace engine
