#include "render/UiFont.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "engine/platform/InstallLayout.h"
#include "engine/platform/Log.h"
#include "engine/render/FontGlyphs.h"

namespace render {

UiFont::UiFont(std::string fontPath) : fontPath_(std::move(fontPath)) {}

std::string UiFont::DefaultPath() {
  const auto found = engine::InstallLayout::FindSharedFile(PLIMBO_CJK_FONT);
  return found.empty() ? std::string(PLIMBO_CJK_FONT) : found.string();
}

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
  return std::clamp(std::ceil(exact * 4.0f - 0.01f) / 4.0f, 1.0f, 4.0f);
}

bool UiFont::Build() {
  ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  atlas->Clear();
  builtRevision_ = engine::FontGlyphs::Revision();
  builtScale_ = pixelScale_;
  ranges_ = GlyphRanges(engine::FontGlyphs::AddedCodePoints());
  font_ = nullptr;
  std::error_code error;
  if (std::filesystem::is_regular_file(fontPath_, error)) {
    ImFontConfig config;
    config.FontNo = 0;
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
                           "; Chinese and Japanese text cannot be shown (install fonts-wqy-microhei)");
      warned_ = true;
    }
    ImFontConfig config;
    config.SizePixels = bakedPixelSize();
    font_ = atlas->AddFontDefault(&config);
  }
  atlas->Build();
  return !usingFallback_;
}

}  // namespace render
