#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <imgui.h>

namespace render {

// The UI's one font: the Chinese-covering face fontconfig finds (or a file named at build time),
// with the default Latin range plus every character of engine::FontGlyphs. A character no face
// holds is logged once and drawn as nothing rather than as a question mark. Rebuilding it when new characters arrive is
// cheap because the atlas only ever holds the characters the game shows.
class UiFont {
 public:
  static constexpr float BakedPixelSize = 44.0f;
  // The frame height BakedPixelSize is made for; taller frames (a large or high-DPI window) get
  // their glyphs baked bigger, so text stays crisp instead of being magnified.
  static constexpr float BakedForFrameHeight = 960.0f;

  // An empty path asks fontconfig.
  explicit UiFont(std::string fontPath);
  // The font of fonts-wqy-microhei where this machine keeps it (the game's data folder, the
  // install prefix, the system's shared folders); its usual name when none holds it.
  static std::string DefaultPath();

  // Builds the atlas of the current ImGui context. Returns false (and falls back to ImGui's
  // built-in Latin font, logging why once) when the font file cannot be used.
  bool Build();
  bool NeedsRebuild() const;
  // The scale the glyphs are baked at for frames of this height: 1 up to BakedForFrameHeight,
  // then in steps of a quarter, at most 4.
  static float PixelScaleFor(int frameHeight);
  void SetPixelScale(float scale) { pixelScale_ = scale; }
  float bakedPixelSize() const { return BakedPixelSize * builtScale_; }
  ImFont* font() const { return font_; }
  bool usingFallback() const { return usingFallback_; }

  // The ranges the atlas is built from: pairs of first/last characters, zero-terminated.
  static ImVector<ImWchar> GlyphRanges(const std::vector<char32_t>& extraCodePoints);

 private:
  // The font file and face; found through fontconfig at the first build when no path was given.
  bool Locate();
  // Characters the game asked for that the font lacks: logged once each, drawn blank.
  void HideMissingCharacters();

  std::string fontPath_;
  int fontIndex_ = 0;
  bool located_ = false;
  ImVector<ImWchar> ranges_;  // must outlive the atlas build
  ImFont* font_ = nullptr;
  std::uint64_t builtRevision_ = ~std::uint64_t{0};
  bool usingFallback_ = false;
  bool warned_ = false;
  float pixelScale_ = 1.0f;
  float builtScale_ = 0.0f;
};

}  // namespace render
