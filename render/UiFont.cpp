/*
 * Builds the ImGui font atlas from the characters requested so far, and again when that set or the
 * frame's pixel scale changes. SetPixelScale only stores the wanted scale; NeedsRebuild compares
 * it and the FontGlyphs revision with what Build last recorded. Build empties the atlas, has
 * Locate find the font file, adds that face or ImGui's built-in one, and lets
 * HideMissingCharacters settle what the result cannot draw. Each Build replaces the ImFont, so a
 * pointer taken from font() earlier must not be used afterwards.
 */
#include "render/UiFont.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "engine/platform/InstallLayout.h"
#include "engine/platform/Log.h"
#include "engine/render/FontGlyphs.h"
#include "render/FontLocator.h"

namespace render {

UiFont::UiFont(std::string fontPath) : fontPath_(std::move(fontPath)) {}

std::string UiFont::DefaultPath() { return {}; }

ImVector<ImWchar> UiFont::GlyphRanges(const std::vector<char32_t>& extraCodePoints) {
  ImFontGlyphRangesBuilder builder;
  for (char32_t c = engine::FontGlyphs::DefaultFirst; c <= engine::FontGlyphs::DefaultLast; ++c) {
    builder.AddChar(static_cast<ImWchar>(c));
  }
  for (const char32_t c : extraCodePoints) {
    if (c > 0 && c <= IM_UNICODE_CODEPOINT_MAX) builder.AddChar(static_cast<ImWchar>(c));
  }
  ImVector<ImWchar> ranges;
  builder.BuildRanges(&ranges);
  return ranges;
}

bool UiFont::NeedsRebuild() const {
  return builtRevision_ != engine::FontGlyphs::Revision() || builtScale_ != pixelScale_;
}

float UiFont::PixelScaleFor(int frameHeight) {
  const float exact = static_cast<float>(frameHeight) / BakedForFrameHeight;
  // Rounds up to the next quarter, so below the cap glyphs are shrunk rather than magnified: 1080
  // rows give 1.125, times 4 is 4.5, rounded up to 5, so 1.25. The 0.01 keeps float error from
  // pushing an exact quarter one step higher.
  return std::clamp(std::ceil(exact * 4.0f - 0.01f) / 4.0f, 1.0f, 4.0f);
}

bool UiFont::Locate() {
  if (located_) return !fontPath_.empty();
  // Set before searching, so a failed search is not repeated at every rebuild.
  located_ = true;
  if (!fontPath_.empty()) return true;
  std::string whyNot;
  if (const auto found = FontLocator::ForChinese(&whyNot)) {
    fontPath_ = found->path;
    fontIndex_ = found->index;
    engine::Log::Info("UI font: " + fontPath_ + " (face " + std::to_string(fontIndex_) + ")");
    return true;
  }
  // Without fontconfig's answer, the file the build names below a share/ folder.
  const auto shared = engine::InstallLayout::FindSharedFile(PLIMBO_CJK_FONT);
  if (!shared.empty()) {
    fontPath_ = shared.string();
    return true;
  }
  engine::Log::Warning("No UI font for Chinese text: " + whyNot);
  warned_ = true;
  return false;
}

void UiFont::HideMissingCharacters() {
  static std::set<char32_t> reported;
  std::string missing;
  for (const char32_t c : engine::FontGlyphs::AddedCodePoints()) {
    // Line breaks and other control characters are layout, not something to draw.
    if (c < 0x20 || c == 0x7F) continue;
    if (c > IM_UNICODE_CODEPOINT_MAX || font_->FindGlyphNoFallback(static_cast<ImWchar>(c)) != nullptr) continue;
    // The set is static, so a later rebuild does not log the same character again.
    if (!reported.insert(c).second) continue;
    char code[16];
    std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(c));
    missing += code;
  }
  if (!missing.empty()) engine::Log::Warning("No UI font can draw these characters; they are left blank:" + missing);
  // Characters without a glyph take the space's, never a '?'.
  if (const ImFontGlyph* space = font_->FindGlyphNoFallback(static_cast<ImWchar>(' '))) {
    // Must come after the atlas build, which chooses a fallback glyph of its own.
    font_->FallbackGlyph = space;
    font_->FallbackChar = static_cast<ImWchar>(' ');
  }
}

bool UiFont::Build() {
  ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  atlas->Clear();
  builtRevision_ = engine::FontGlyphs::Revision();
  // Has to be set before the font is added: bakedPixelSize() multiplies by builtScale_, not by
  // pixelScale_.
  builtScale_ = pixelScale_;
  ranges_ = GlyphRanges(engine::FontGlyphs::AddedCodePoints());
  font_ = nullptr;
  std::error_code error;
  if (Locate() && std::filesystem::is_regular_file(fontPath_, error)) {
    ImFontConfig config;
    config.FontNo = fontIndex_;
    // No horizontal oversampling: the atlas stays small and builds fast, and text is drawn
    // at about the baked size anyway.
    config.OversampleH = 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    font_ = atlas->AddFontFromFileTTF(fontPath_.c_str(), bakedPixelSize(), &config, ranges_.Data);
  }
  usingFallback_ = font_ == nullptr;
  if (usingFallback_) {
    if (!warned_) {
      engine::Log::Warning("UI font not found at " + fontPath_ +
                           "; Chinese text cannot be shown (install fonts-wqy-microhei or another CJK font)");
      warned_ = true;
    }
    ImFontConfig config;
    config.SizePixels = bakedPixelSize();
    font_ = atlas->AddFontDefault(&config);
  }
  atlas->Build();
  HideMissingCharacters();
  return !usingFallback_;
}

}  // namespace render
