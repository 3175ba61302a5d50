/*
 * Turns the bytes of a compiled gettext catalogue into a map of owned strings and answers lookups
 * from it. Load reads the whole file and hands it to Parse, which settles the byte order from the
 * magic, walks the tables of originals and translations side by side, and takes the plural rule
 * from the entry with the empty id. One bad entry rejects the whole catalogue, so a result is
 * never half filled. Find returns the first form of an entry, while FindPlural lets the plural
 * rule choose.
 */
#include "engine/text/MessageCatalogue.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
// The same four bytes in reverse order, as seen when the file was written in the other byte order.
constexpr std::uint32_t kSwappedMagic = 0xde120495;
constexpr char kContextSeparator = '\x04';

// Bounds-checked reads over bytes it does not own; the buffer must outlive the reader and the
// views it returns.
class MoReader {
 public:
  explicit MoReader(std::string_view bytes) : bytes_(bytes) {}

  // Must run before other reads, because it sets the byte order that they use.
  bool ReadMagic() {
    const auto magic = Word(0, false);
    if (!magic) return false;
    if (*magic == kMagic) return true;
    if (*magic == kSwappedMagic) {
      swapped_ = true;
      return true;
    }
    return false;
  }
  std::optional<std::uint32_t> Word(size_t offset) const { return Word(offset, swapped_); }
  // The string of the table entry `index` in the table at `tableOffset`.
  std::optional<std::string_view> String(std::uint32_t tableOffset, std::uint32_t index) const {
    // A table entry is 8 bytes, the length and then the offset of the string. Entry 2 of a table
    // at 28 has its length at 44 and its offset at 48.
    const size_t at = static_cast<size_t>(tableOffset) + static_cast<size_t>(index) * 8;
    const auto length = Word(at);
    const auto offset = Word(at + 4);
    if (!length || !offset) return std::nullopt;
    // Compared by subtraction because the 32-bit sum could wrap: offset 90 with length 0xFFFFFFF0
    // would add up to 74 and seem to fit in 100 bytes.
    if (*offset > bytes_.size() || *length > bytes_.size() - *offset) return std::nullopt;
    return bytes_.substr(*offset, *length);
  }

 private:
  std::optional<std::uint32_t> Word(size_t offset, bool swapped) const {
    if (offset > bytes_.size() || bytes_.size() - offset < 4) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      // The value is built byte by byte, so the host's own order does not matter: 01 02 03 04
      // reads as 0x04030201, or as 0x01020304 when swapped.
      const auto byte = static_cast<std::uint8_t>(bytes_[offset + static_cast<size_t>(swapped ? 3 - i : i)]);
      value |= static_cast<std::uint32_t>(byte) << (8 * i);
    }
    return value;
  }

  std::string_view bytes_;
  bool swapped_ = false;
};

// Forms are separated by NUL, so "day\0days" gives two. An empty text still gives one empty form,
// so the result has at least one element.
std::vector<std::string> SplitForms(std::string_view text) {
  std::vector<std::string> forms;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\0', start);
    forms.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return forms;
}

// The "Plural-Forms:" line of the header entry, if any.
std::optional<std::string_view> PluralFormsLine(std::string_view header) {
  constexpr std::string_view kName = "Plural-Forms:";
  const size_t at = header.find(kName);
  if (at == std::string_view::npos) return std::nullopt;
  const size_t end = header.find('\n', at);
  return header.substr(at + kName.size(),
                       end == std::string_view::npos ? std::string_view::npos : end - at - kName.size());
}

// A null `whyNot` means the caller does not want the reason.
bool Fail(std::string* whyNot, std::string why) {
  if (whyNot) *whyNot = std::move(why);
  return false;
}

}  // namespace

std::optional<MessageCatalogue> MessageCatalogue::Parse(std::string_view bytes, std::string* whyNot) {
  MoReader reader(bytes);
  if (!reader.ReadMagic()) {
    Fail(whyNot, "not a compiled message catalogue");
    return std::nullopt;
  }
  const auto count = reader.Word(8);
  const auto originals = reader.Word(12);
  const auto translations = reader.Word(16);
  // Each entry needs 8 bytes in a table, so 80 bytes can hold at most 10. The check also keeps a
  // damaged count from making the reserve below huge.
  if (!count || !originals || !translations || *count > bytes.size() / 8) {
    Fail(whyNot, "the catalogue's header is cut short");
    return std::nullopt;
  }
  MessageCatalogue catalogue;
  catalogue.entries_.reserve(*count);
  for (std::uint32_t i = 0; i < *count; ++i) {
    const auto original = reader.String(*originals, i);
    const auto translated = reader.String(*translations, i);
    if (!original || !translated) {
      Fail(whyNot, "entry " + std::to_string(i) + " points past the end of the file");
      return std::nullopt;
    }
    // The empty id marks the header. Without a plural line in it the default rule stays, which
    // picks form 0 for every n.
    if (original->empty()) {
      if (const auto line = PluralFormsLine(*translated)) {
        auto rule = PluralRule::Parse(*line);
        if (!rule) {
          Fail(whyNot, "its plural rule cannot be read:" + std::string(*line));
          return std::nullopt;
        }
        catalogue.plural_ = std::move(*rule);
      }
      // The header is not stored, so it is neither found by a lookup nor visited by ForEachText.
      continue;
    }
    // The key is the context and the singular id; the plural id after the first NUL goes.
    const std::string_view key = original->substr(0, original->find('\0'));
    // Key and forms are copied out of the buffer, which may be gone after Parse. A repeated key
    // keeps the last entry.
    catalogue.entries_[std::string(key)] = Forms{SplitForms(*translated)};
  }
  return catalogue;
}

std::optional<MessageCatalogue> MessageCatalogue::Load(const std::filesystem::path& file, std::string* whyNot) {
  // Binary mode matters: newline translation would shift the bytes that the offsets point to.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Fail(whyNot, "cannot be opened");
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // An empty file gets this far with no bytes and fails the magic check.
  return Parse(bytes.str(), whyNot);
}

// Without a context the id is looked up as a view, with no string built. With one, the key is
// joined as in the file, such as "language\x04name".
const MessageCatalogue::Forms* MessageCatalogue::Lookup(std::string_view context, std::string_view id) const {
  if (context.empty()) {
    const auto found = entries_.find(id);
    return found == entries_.end() ? nullptr : &found->second;
  }
  // Context lookups are rare (master words): building the joined key is fine there.
  std::string key;
  key.reserve(context.size() + 1 + id.size());
  key.append(context).push_back(kContextSeparator);
  key.append(id);
  const auto found = entries_.find(std::string_view(key));
  return found == entries_.end() ? nullptr : &found->second;
}

const std::string* MessageCatalogue::Find(std::string_view context, std::string_view id) const {
  const Forms* forms = Lookup(context, id);
  // An empty translation counts as missing, so callers show their fallback instead of a blank.
  if (forms == nullptr || forms->texts.empty() || forms->texts.front().empty()) return nullptr;
  return &forms->texts.front();
}

const std::string* MessageCatalogue::FindPlural(std::string_view context, std::string_view id, std::uint64_t n) const {
  const Forms* forms = Lookup(context, id);
  if (forms == nullptr) return nullptr;
  // The rule's form is limited by the header's count, not by this entry, which may hold fewer
  // texts: form 2 of an entry with two texts gives null.
  const auto form = static_cast<size_t>(plural_.FormFor(n));
  if (form >= forms->texts.size() || forms->texts[form].empty()) return nullptr;
  return &forms->texts[form];
}

}  // namespace engine
