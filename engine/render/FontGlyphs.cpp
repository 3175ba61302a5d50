/*
 * Records, for the whole process, which code points beyond the default range have been requested,
 * and a revision number that readers compare to notice a change. Text is decoded by Utf8, filtered
 * through Contains and stored as bits.
 */
#include "engine/render/FontGlyphs.h"

#include "engine/render/Utf8.h"

namespace engine {

std::bitset<FontGlyphs::PlaneSize>& FontGlyphs::Added() {
  static std::bitset<PlaneSize> added;
  return added;
}

std::uint64_t& FontGlyphs::RevisionCounter() {
  static std::uint64_t revision = 0;
  return revision;
}

bool FontGlyphs::AddGlyphText(std::string_view utf8Text) {
  bool grew = false;
  Utf8::ForEach(utf8Text, [&](char32_t c) {
    if (c >= PlaneSize || Contains(c)) return;
    Added().set(c);
    grew = true;
  });
  // Steps once per call, however many characters were new.
  if (grew) ++RevisionCounter();
  return grew;
}

bool FontGlyphs::Contains(char32_t c) {
  if (c >= DefaultFirst && c <= DefaultLast) return true;
  return c < PlaneSize && Added().test(c);
}

std::vector<char32_t> FontGlyphs::AddedCodePoints() {
  std::vector<char32_t> out;
  const auto& added = Added();
  for (size_t c = 0; c < PlaneSize; ++c) {
    if (added.test(c)) out.push_back(static_cast<char32_t>(c));
  }
  return out;
}

std::uint64_t FontGlyphs::Revision() { return RevisionCounter(); }

void FontGlyphs::Reset() {
  Added().reset();
  // Moves forward rather than back to zero, so a reader holding an older number still sees a
  // change.
  ++RevisionCounter();
}

}  // namespace engine
