#pragma once

#include <string_view>
#include <vector>

#include <imgui.h>
#include <glm/vec2.hpp>

#include "engine/render/UiPaintList.h"

namespace render {

// Where the painter gets the GPU textures of sprites and render textures from.
class IUiTextureSource {
 public:
  virtual ~IUiTextureSource() = default;
  virtual ImTextureID SpritePicture(const engine::Sprite& sprite) = 0;
  // White with the picture's alpha: lets a colour be added only where the picture is.
  virtual ImTextureID SpriteMask(const engine::Sprite& sprite) = 0;
  // Null while the texture has nothing drawn into it.
  virtual ImTextureID RenderTextureImage(const engine::RenderTexture& texture) = 0;
};

// Paints a UI paint list into an ImGui draw list (draw-list primitives only, no widgets).
// Texts whose characters are missing from the font are added to engine::FontGlyphs, so the
// next font rebuild holds them.
class SolidQuadPainter;

class UiPainter {
 public:
  // With `solidQuads`, large plain-colour areas are filled through it (see SolidQuadPainter).
  UiPainter(ImDrawList& drawList, ImFont& font, IUiTextureSource& textures, SolidQuadPainter* solidQuads = nullptr);

  void Paint(const engine::UiPaintList& list);

  // Every text shrinks to fit its box (wrapped first where it was laid out to wrap), but no
  // further than this share of its size nor below kMinTextPixels.
  static constexpr float kMinTextScale = 0.5f;
  static constexpr float kMinTextPixels = 10.0f;
  // The texts of the last painted list that did not fit their boxes even at the smallest size
  // (main thread; tests check each screen for them).
  static const std::vector<std::string>& TextsOutsideTheirBoxes();

  // Lines of `text` as laid out in a box `wrapWidth` wide (no wrapping when <= 0).
  static std::vector<std::string_view> LayoutLines(const ImFont& font, float size, std::string_view text,
                                                   float wrapWidth);

  struct Vertex {
    glm::vec2 position;  // in the box: 0..1, y down
    glm::vec2 uv;
  };
  // Triangles covering the visible part of a (possibly partly filled) image.
  static std::vector<Vertex> FillGeometry(const engine::UiPaintImage& image);

 private:
  void PaintRect(const engine::UiPaintRect& rect);
  // True when the plain box was large enough to go to the untextured path, and went.
  bool PaintLargeSolid(const engine::UiBox& box, const engine::Color& color);
  void PaintImage(const engine::UiPaintImage& image);
  void PaintTexture(const engine::UiPaintTexture& texture);
  void PaintText(const engine::UiPaintText& text);
  void PushClip(const engine::UiPushClip& clip);
  void PopClip();

  void EmitTriangles(const engine::UiBox& box, const std::vector<Vertex>& triangles, ImTextureID texture, ImU32 color);
  void DrawTextLines(const engine::UiPaintText& text, float size, const std::vector<std::string_view>& lines,
                     glm::vec2 offset, ImU32 color);
  void NoteMissingGlyphs(std::string_view text);
  // The size at which the lines fit the box, and the lines at that size.
  float FitText(const engine::UiPaintText& text, std::vector<std::string_view>& lines) const;
  static std::vector<std::string>& Overflows();

  ImDrawList& drawList_;
  ImFont& font_;
  IUiTextureSource& textures_;
  SolidQuadPainter* solidQuads_;
  int clipDepth_ = 0;
};

}  // namespace render
