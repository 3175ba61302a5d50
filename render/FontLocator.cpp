/*
 * Asks fontconfig which installed face it would choose for Simplified Chinese sans-serif text, and
 * accepts the answer only if that face holds a few sample characters. The desktop build loads a
 * configuration for the call and releases it before returning, on failure too. The browser build
 * reports failure at once. An empty result comes with a reason if the caller passed a string for
 * it.
 */
#include "render/FontLocator.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <memory>

#ifdef __EMSCRIPTEN__
namespace render {

// The browser has no fontconfig: the page's data package brings the font (InstallLayout).
std::optional<FontLocator::FontFile> FontLocator::ForChinese(std::string* whyNot) {
  if (whyNot) *whyNot = "the page has no fontconfig";
  return std::nullopt;
}

}  // namespace render
#else
namespace render {
namespace {

struct PatternFree {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

// Characters the game's Chinese texts cannot do without ("开始", "关卡"): a face that lacks them
// is no Chinese font, whatever its language tags say.
constexpr FcChar32 kNeededCharacters[] = {0x5F00, 0x59CB, 0x5173, 0x5361};

// Fontconfig's match is the nearest face, not necessarily a suitable one, so this check turns a
// poor match into a failure. The character set belongs to the pattern and is not freed here.
bool CoversChinese(FcPattern* font) {
  FcCharSet* characters = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch || characters == nullptr) return false;
  for (const FcChar32 c : kNeededCharacters) {
    if (!FcCharSetHasChar(characters, c)) return false;
  }
  return true;
}

}  // namespace

std::optional<FontLocator::FontFile> FontLocator::ForChinese(std::string* whyNot) {
  const auto fail = [whyNot](const char* why) -> std::optional<FontFile> {
    if (whyNot) *whyNot = why;
    return std::nullopt;
  };
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return fail("fontconfig cannot load its configuration");
  Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn")));
  if (!wanted) {
    FcConfigDestroy(config);
    return fail("fontconfig cannot parse the font pattern");
  }
  // Both substitutions must come before the match: the first applies the configuration's rules,
  // the second fills in what the pattern still leaves unset.
  FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(config, wanted.get(), &result));
  std::optional<FontFile> found;
  FcChar8* file = nullptr;
  int index = 0;
  if (match && CoversChinese(match.get()) && FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // The file name belongs to the match, so it is copied before the match is released.
    found = FontFile{reinterpret_cast<const char*>(file), index};
  }
  match.reset();
  FcConfigDestroy(config);
  if (!found) return fail("no installed font covers Chinese (install fonts-wqy-microhei or another CJK font)");
  return found;
}

}  // namespace render
#endif
