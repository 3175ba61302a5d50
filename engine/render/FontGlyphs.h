#pragma once

#include <bitset>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// The characters the UI font must hold. The game feeds every text it can show at start-up (the
// master words and its own texts) through AddGlyphText; the front-end builds its font atlas from
// the basic Latin range plus these, never the whole CJK range, and rebuilds it when the set grows
// (a text that was missed at start-up is then added the first time it is drawn).
// Main thread only.
//
//   engine::FontGlyphs::AddGlyphText("关卡 1");
class FontGlyphs {
 public:
  // Code points the font atlas always holds: printable ASCII and Latin-1.
  static constexpr char32_t DefaultFirst = 0x0020;
  static constexpr char32_t DefaultLast = 0x00FF;

  // Returns true when the text brought a character that was not there yet.
  static bool AddGlyphText(std::string_view utf8Text);
  static bool Contains(char32_t codePoint);
  // Characters added beyond the default range, in ascending order.
  static std::vector<char32_t> AddedCodePoints();
  // Grows each time a character is added, so the front-end knows when to rebuild.
  static std::uint64_t Revision();
  // Forgets every added character (tests).
  static void Reset();

 private:
  // The font can only hold the Basic Multilingual Plane; other characters are not tracked.
  static constexpr size_t PlaneSize = 0x10000;
  static std::bitset<PlaneSize>& Added();
  static std::uint64_t& RevisionCounter();
};

}  // namespace engine
