/*
 * Turns the commands of a paint list into ImGui triangles, text and clip rectangles, in list
 * order. Paint hands each command to its own method; images and textures become triangles in box
 * coordinates from 0 to 1, which EmitTriangles places and turns on screen through ToScreen. Large
 * plain areas go to the SolidQuadPainter when there is one. Text is first checked for characters
 * not yet requested, then fitted to its box and drawn line by line. Texts that still do not fit
 * collect in one static list, which the next Paint of any painter clears.
 */
#include "render/UiPainter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include <epoxy/gl.h>

#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/FontGlyphs.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Utf8.h"
#include "render/SolidQuadPainter.h"

namespace render {
namespace {

using engine::UiFillMethod;
using engine::UiFillOrigin;

ImU32 ToImColor(const engine::Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

glm::vec2 Rotate(glm::vec2 point, const engine::UiBox& box) {
  if (box.rotationDegrees == 0.0f) return point;
  const float a = glm::radians(box.rotationDegrees);
  const float c = std::cos(a), s = std::sin(a);
  const glm::vec2 d = point - box.pivot;
  // With y pointing down, a positive angle turns clockwise on screen: at 90 degrees an offset of
  // (1, 0) from the pivot becomes (0, 1), which is below it.
  return box.pivot + glm::vec2(d.x * c - d.y * s, d.x * s + d.y * c);
}

glm::vec2 ToScreen(glm::vec2 local, const engine::UiBox& box) { return Rotate(box.min + local * box.size(), box); }

ImVec2 Im(glm::vec2 v) { return ImVec2(v.x, v.y); }

void AddQuad(std::vector<UiPainter::Vertex>& out, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax) {
  const UiPainter::Vertex tl{min, uvMin}, tr{{max.x, min.y}, {uvMax.x, uvMin.y}}, br{max, uvMax},
      bl{{min.x, max.y}, {uvMin.x, uvMax.y}};
  out.insert(out.end(), {tl, tr, br, tl, br, bl});
}

// The point where a ray from the centre of the unit box at `angle` (0 = up, clockwise) leaves it.
glm::vec2 BoxEdgePoint(float angle) {
  const glm::vec2 direction{std::sin(angle), -std::cos(angle)};
  // The larger component reaches its side of the box first, half a unit from the centre. At 45
  // degrees both are 0.707, so the scale is 0.707 and the ray ends in the top right corner (1, 0).
  // A unit vector never has both components at zero, so the division holds.
  const float scale = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
  return glm::vec2(0.5f) + direction * scale;
}

// Where a ray from the middle of the box's bottom edge, `angle` radians up from pointing left,
// leaves the box (box coordinates, y down).
glm::vec2 HalfBoxEdgePoint(float angle) {
  const glm::vec2 direction{-std::cos(angle), -std::sin(angle)};
  // The sides are half a unit away and the top a whole one; the nearer hit wins. The 1e9 stands
  // for "never hit" when the ray runs parallel to that edge. Straight up gives toTop = 1 and the
  // point (0.5, 0); angle 0 gives toSide = 0.5 and the corner (0, 1).
  const float toSide = std::abs(direction.x) > 1e-6f ? 0.5f / std::abs(direction.x) : 1e9f;
  const float toTop = direction.y < -1e-6f ? 1.0f / -direction.y : 1e9f;
  return glm::vec2(0.5f, 1.0f) + direction * std::min(toSide, toTop);
}

bool IsAxisAligned(const engine::UiBox& box) { return box.rotationDegrees == 0.0f; }

}  // namespace

UiPainter::UiPainter(ImDrawList& drawList, ImFont& font, IUiTextureSource& textures, SolidQuadPainter* solidQuads)
    : drawList_(drawList), font_(font), textures_(textures), solidQuads_(solidQuads) {}

bool UiPainter::PaintLargeSolid(const engine::UiBox& box, const engine::Color& color) {
  const glm::vec2 size = box.size();
  // Turning a box does not change its area, so the unturned size is enough. A box of 400 by 300
  // pixels just reaches the limit. On false nothing was drawn and the caller must fill the box
  // itself.
  if (solidQuads_ == nullptr || size.x * size.y < SolidQuadPainter::LargeArea) return false;
  solidQuads_->Add(drawList_,
                   {ToScreen({0, 0}, box), ToScreen({1, 0}, box), ToScreen({1, 1}, box), ToScreen({0, 1}, box)}, color);
  return true;
}

std::vector<std::string>& UiPainter::Overflows() {
  static std::vector<std::string> texts;
  return texts;
}

const std::vector<std::string>& UiPainter::TextsOutsideTheirBoxes() { return Overflows(); }

void UiPainter::Paint(const engine::UiPaintList& list) {
  Overflows().clear();
  for (const auto& command : list.commands()) {
    // The final else takes whatever type the tests before it did not name, so a new command type
    // needs its own branch or it will pop a clip.
    std::visit(
        [this](const auto& c) {
          using T = std::decay_t<decltype(c)>;
          if constexpr (std::is_same_v<T, engine::UiPaintRect>)
            PaintRect(c);
          else if constexpr (std::is_same_v<T, engine::UiPaintImage>)
            PaintImage(c);
          else if constexpr (std::is_same_v<T, engine::UiPaintTexture>)
            PaintTexture(c);
          else if constexpr (std::is_same_v<T, engine::UiPaintText>)
            PaintText(c);
          else if constexpr (std::is_same_v<T, engine::UiPushClip>)
            PushClip(c);
          else
            PopClip();
        },
        command);
  }
  while (clipDepth_ > 0) PopClip();  // an unbalanced list must not leak its clip into the next frame
}

void UiPainter::PaintRect(const engine::UiPaintRect& rect) {
  if (rect.color.a <= 0.0f) return;
  // Only square-cornered boxes may go this way, because the quad has no means of rounding its
  // corners.
  if (rect.cornerRadius <= 0.0f && PaintLargeSolid(rect.box, rect.color)) return;
  const ImU32 color = ToImColor(rect.color);
  if (IsAxisAligned(rect.box)) {
    drawList_.AddRectFilled(Im(rect.box.min), Im(rect.box.max), color, rect.cornerRadius);
    return;
  }
  // A turned box: its outline, rounded corners included, turned point by point.
  const glm::vec2 size = rect.box.size();
  // A radius above half the shorter side would make the corner arcs overlap and the outline stop
  // being convex.
  const float radius = std::clamp(rect.cornerRadius, 0.0f, std::min(size.x, size.y) * 0.5f);
  std::vector<ImVec2> outline;
  // Top right, bottom right, bottom left, top left: clockwise, as ImGui wants for its anti-aliased
  // convex fill. The start angle below relies on this order.
  const glm::vec2 centres[4] = {{rect.box.max.x - radius, rect.box.min.y + radius},
                                {rect.box.max.x - radius, rect.box.max.y - radius},
                                {rect.box.min.x + radius, rect.box.max.y - radius},
                                {rect.box.min.x + radius, rect.box.min.y + radius}};
  // A rounded corner gets seven points, 28 for the whole outline; a square one gets a single
  // point, its centre, which with a zero radius is the corner itself.
  const int steps = radius > 0.0f ? 6 : 0;
  for (int corner = 0; corner < 4; ++corner) {
    // Angle 0 points right and y runs down, so the first arc goes from -90 degrees (up) to 0
    // (right), and each following corner starts a quarter turn later.
    const float start = -glm::half_pi<float>() + glm::half_pi<float>() * static_cast<float>(corner);
    for (int s = 0; s <= steps; ++s) {
      const float a =
          start + glm::half_pi<float>() * (steps == 0 ? 0.5f : static_cast<float>(s) / static_cast<float>(steps));
      const glm::vec2 p =
          centres[corner] + (steps == 0 ? glm::vec2(0.0f) : glm::vec2(std::cos(a), std::sin(a)) * radius);
      outline.push_back(Im(Rotate(p, rect.box)));
    }
  }
  drawList_.AddConvexPolyFilled(outline.data(), static_cast<int>(outline.size()), color);
}

// Each vertex uses its box position as its uv as well, so a partial fill uncovers part of the
// picture instead of squeezing the whole picture into a smaller area.
std::vector<UiPainter::Vertex> UiPainter::FillGeometry(const engine::UiPaintImage& image) {
  std::vector<Vertex> out;
  const float amount = image.filled ? std::clamp(image.fillAmount, 0.0f, 1.0f) : 1.0f;
  if (amount <= 0.0f) return out;
  const bool fromStart = image.fillOrigin == UiFillOrigin::Start;
  // A full fill looks the same for every method, so it takes this single quad too; with amount 1,
  // x0 is 0 for either origin. A quarter filled from the End covers x from 0.75 to 1.
  if (amount >= 1.0f || image.fillMethod == UiFillMethod::Horizontal) {
    const float x0 = fromStart ? 0.0f : 1.0f - amount;
    AddQuad(out, {x0, 0.0f}, {x0 + amount, 1.0f}, {x0, 0.0f}, {x0 + amount, 1.0f});
    return out;
  }
  if (image.fillMethod == UiFillMethod::Vertical) {
    // Start fills from the bottom up, End from the top down.
    const float y0 = fromStart ? 1.0f - amount : 0.0f;
    AddQuad(out, {0.0f, y0}, {1.0f, y0 + amount}, {0.0f, y0}, {1.0f, y0 + amount});
    return out;
  }
  if (image.fillMethod == UiFillMethod::Radial180) {
    // Clockwise from the left over the top; from the right when mirrored.
    const bool mirrored = fromStart != image.fillClockwise;
    const float sweep = glm::pi<float>() * amount;
    // About 63.4 degrees; the other top corner lies at 180 minus that.
    const float corner = std::atan2(1.0f, 0.5f);  // the top corners seen from the bottom middle
    std::vector<float> angles{0.0f};
    for (const float at : {corner, glm::pi<float>() - corner}) {
      // Each corner the sweep has passed needs its own point, or the triangle would cut the corner
      // off. At half fill the sweep is 90 degrees and the angles are 0, 63.4 and 90: two triangles
      // through (0, 1), (0, 0) and (0.5, 0).
      if (at < sweep) angles.push_back(at);
    }
    angles.push_back(sweep);
    const glm::vec2 centre(0.5f, 1.0f);
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
      glm::vec2 from = HalfBoxEdgePoint(angles[i]), to = HalfBoxEdgePoint(angles[i + 1]);
      // Only the covered area is mirrored. The uv is taken from the mirrored point, so the picture
      // itself is not flipped.
      if (mirrored) {
        from.x = 1.0f - from.x;
        to.x = 1.0f - to.x;
      }
      out.push_back({centre, centre});
      out.push_back({from, from});
      out.push_back({to, to});
    }
    return out;
  }
  // Radial: a fan around the centre from the top (Start) or bottom (End). Its outline runs along
  // the box's edges, so the fan needs a point only where the sweep ends and at each corner it passes.
  const float begin = fromStart ? 0.0f : glm::pi<float>();
  const float direction = image.fillClockwise ? 1.0f : -1.0f;
  const float sweep = glm::two_pi<float>() * amount;
  std::vector<float> angles{0.0f};
  for (float corner = glm::quarter_pi<float>(); corner < glm::two_pi<float>(); corner += glm::half_pi<float>()) {
    // Corners lie at 45, 135, 225 and 315 degrees from the top; seen from the bottom they are the same.
    if (corner < sweep) angles.push_back(corner);
  }
  angles.push_back(sweep);
  const glm::vec2 centre(0.5f);
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    // A quarter fill clockwise from the top has the angles 0, 45 and 90 degrees, giving edge
    // points (0.5, 0), (1, 0) and (1, 0.5). Counter-clockwise negates the angles and covers the
    // top left quarter instead.
    const glm::vec2 from = BoxEdgePoint(begin + direction * angles[i]);
    const glm::vec2 to = BoxEdgePoint(begin + direction * angles[i + 1]);
    out.push_back({centre, centre});
    out.push_back({from, from});
    out.push_back({to, to});
  }
  return out;
}

void UiPainter::EmitTriangles(const engine::UiBox& box, const std::vector<Vertex>& triangles, ImTextureID texture,
                              ImU32 color) {
  if (triangles.empty()) return;
  const bool textured = texture != nullptr;
  // Without a texture the triangles sample the white pixel of the font atlas, so the vertex colour
  // comes out unchanged and the draw list can stay on the atlas texture.
  const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
  if (textured) drawList_.PushTextureID(texture);
  const int count = static_cast<int>(triangles.size());
  drawList_.PrimReserve(count, count);
  // Read after PrimReserve, which may restart the numbering at 0 when 16-bit indices run out, and
  // before PrimWriteVtx, which advances it.
  const auto base = static_cast<ImDrawIdx>(drawList_._VtxCurrentIdx);
  for (const Vertex& v : triangles) {
    drawList_.PrimWriteVtx(Im(ToScreen(v.position, box)), textured ? Im(v.uv) : white, color);
  }
  // The triangles share no vertices, so the indices simply count up: base 40 with six vertices
  // gives 40 to 45.
  for (int i = 0; i < count; ++i) drawList_.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
  if (textured) drawList_.PopTextureID();
}

void UiPainter::PaintImage(const engine::UiPaintImage& image) {
  // With no sprite and nothing cut away this is a plain rectangle. A turned one that is too small
  // for the solid path falls through to the triangles below.
  if (image.sprite == nullptr && (!image.filled || image.fillAmount >= 1.0f)) {
    if (image.color.a <= 0.0f || PaintLargeSolid(image.box, image.color)) return;
    if (IsAxisAligned(image.box)) {
      drawList_.AddRectFilled(Im(image.box.min), Im(image.box.max), ToImColor(image.color));
      return;
    }
  }
  const std::vector<Vertex> triangles = FillGeometry(image);
  // The two passes are independent: an image with a fully transparent colour can still show its
  // added colour.
  if (image.color.a > 0.0f) {
    EmitTriangles(image.box, triangles, image.sprite != nullptr ? textures_.SpritePicture(*image.sprite) : nullptr,
                  ToImColor(image.color));
  }
  if (image.addColor.a > 0.0f && image.sprite != nullptr) {
    // The added colour goes on with additive blending through the picture's mask.
    drawList_.AddCallback(
        [](const ImDrawList*, const ImDrawCmd*) { glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); },
        nullptr);
    EmitTriangles(image.box, triangles, textures_.SpriteMask(*image.sprite), ToImColor(image.addColor));
    // Puts the normal blending back; otherwise everything later in the draw list would be added to
    // the screen too.
    drawList_.AddCallback(ImDrawCallback_ResetRenderState, nullptr);
  }
}

void UiPainter::PaintTexture(const engine::UiPaintTexture& texture) {
  if (texture.texture == nullptr || texture.color.a <= 0.0f) return;
  const ImTextureID id = textures_.RenderTextureImage(*texture.texture);
  // Passing a null id on would make EmitTriangles fill the box with the plain colour.
  if (id == nullptr) return;
  // Framebuffer rows run bottom-up: flip v.
  const glm::vec4& r = texture.uvRect;
  // uvRect holds x, y, width and height. The whole texture (0, 0, 1, 1) gives v from 1 at the top
  // of the box to 0 at the bottom; y 0.25 with height 0.5 gives 0.75 to 0.25.
  const glm::vec2 uvMin{r.x, 1.0f - r.y}, uvMax{r.x + r.z, 1.0f - (r.y + r.w)};
  std::vector<Vertex> quad;
  AddQuad(quad, {0.0f, 0.0f}, {1.0f, 1.0f}, uvMin, uvMax);
  EmitTriangles(texture.box, quad, id, ToImColor(texture.color));
}

// The returned views point into `text`, so its characters must outlive them.
std::vector<std::string_view> UiPainter::LayoutLines(const ImFont& font, float size, std::string_view text,
                                                     float wrapWidth) {
  std::vector<std::string_view> lines;
  const float scale = size / font.FontSize;
  const char* cursor = text.data();
  const char* end = text.data() + text.size();
  // The <= gives the end of the text a turn of its own: "a\n" yields "a" and an empty line, and an
  // empty text yields one empty line.
  while (cursor <= end) {
    const char* lineEnd = static_cast<const char*>(std::memchr(cursor, '\n', static_cast<size_t>(end - cursor)));
    if (lineEnd == nullptr) lineEnd = end;
    const char* piece = cursor;
    while (wrapWidth > 0.0f && piece < lineEnd) {
      const char* wrapAt = font.CalcWordWrapPositionA(scale, piece, lineEnd, wrapWidth);
      if (wrapAt >= lineEnd) break;
      if (wrapAt == piece) wrapAt += 1;  // never stall on a character wider than the box
      lines.emplace_back(piece, static_cast<size_t>(wrapAt - piece));
      // Spaces at a break are dropped so that the next line does not start indented.
      piece = wrapAt;
      while (piece < lineEnd && *piece == ' ') ++piece;
    }
    lines.emplace_back(piece, static_cast<size_t>(lineEnd - piece));
    cursor = lineEnd + 1;
  }
  return lines;
}

void UiPainter::NoteMissingGlyphs(std::string_view text) {
  bool missing = false;
  engine::Utf8::ForEach(text, [&](char32_t c) {
    // Asks the requested set, not the font. Control characters such as line breaks need no glyph.
    if (c >= 0x20 && !engine::FontGlyphs::Contains(c)) missing = true;
  });
  if (missing) engine::FontGlyphs::AddGlyphText(text);
}

void UiPainter::DrawTextLines(const engine::UiPaintText& text, float size, const std::vector<std::string_view>& lines,
                              glm::vec2 offset, ImU32 color) {
  using engine::UiTextAlign;
  const glm::vec2 boxSize = text.box.size();
  // Relies on the enum running row by row from the top left: value 5 is column 2, row 1, so right
  // and middle.
  const int column = static_cast<int>(text.align) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(text.align) / 3;     // 0 top, 1 middle, 2 bottom
  const float blockHeight = size * static_cast<float>(lines.size());
  float y = text.box.min.y + (row == 0 ? 0.0f : row == 1 ? (boxSize.y - blockHeight) * 0.5f : boxSize.y - blockHeight);
  for (const std::string_view line : lines) {
    const float width = font_.CalcTextSizeA(size, FLT_MAX, 0.0f, line.data(), line.data() + line.size()).x;
    const float x = text.box.min.x + (column == 0   ? 0.0f
                                      : column == 1 ? (boxSize.x - width) * 0.5f
                                                    : boxSize.x - width);
    // Whole pixels keep the glyphs from being blurred by filtering between texels.
    drawList_.AddText(&font_, size, ImVec2(std::round(x + offset.x), std::round(y + offset.y)), color, line.data(),
                      line.data() + line.size());
    y += size;
  }
}

void UiPainter::PaintText(const engine::UiPaintText& text) {
  if (text.text.empty() || text.color.a <= 0.0f || text.fontSize <= 0.0f) return;
  // The current atlas is not changed here; new characters show only after the font is rebuilt.
  NoteMissingGlyphs(text.text);
  std::vector<std::string_view> lines;
  const float size = FitText(text, lines);
  if (text.outlineWidth > 0.0f && text.outlineColor.a > 0.0f) {
    const ImU32 outline = ToImColor(text.outlineColor);
    const float w = text.outlineWidth;
    const glm::vec2 offsets[8] = {{-w, 0}, {w, 0}, {0, -w}, {0, w}, {-w, -w}, {w, -w}, {-w, w}, {w, w}};
    // Eight shifted copies form the outline. They go first so that the text itself lies on top,
    // and they share its size and line breaks.
    for (const glm::vec2 offset : offsets) DrawTextLines(text, size, lines, offset, outline);
  }
  DrawTextLines(text, size, lines, {0.0f, 0.0f}, ToImColor(text.color));
}

float UiPainter::FitText(const engine::UiPaintText& text, std::vector<std::string_view>& lines) const {
  const glm::vec2 boxSize = text.box.size();
  const float wrapWidth = text.wrap ? boxSize.x : 0.0f;
  float size = text.fontSize;
  lines = LayoutLines(font_, size, text.text, wrapWidth);
  // Captures size and lines by reference, so each call judges the current attempt. The half pixel
  // absorbs rounding in the measured widths.
  const auto fits = [&] {
    float widest = 0.0f;
    for (const auto line : lines) {
      widest = std::max(widest, font_.CalcTextSizeA(size, FLT_MAX, 0.0f, line.data(), line.data() + line.size()).x);
    }
    return widest <= boxSize.x + 0.5f && size * static_cast<float>(lines.size()) <= boxSize.y + 0.5f;
  };
  // A box laid out to shrink its text may go as small as it needs; any other stops at the
  // smallest size that still reads.
  const float smallest = text.shrinkToFit ? 4.0f : std::max(text.fontSize * kMinTextScale, kMinTextPixels);
  // Size 30 without shrinkToFit has a floor of 15: it tries 27, 24.3, 21.9, 19.7, 17.7 and 15.9,
  // and stops there because 14.3 would be below. A text of size 8 is already under the floor of 10
  // and is not shrunk at all.
  while (!fits()) {
    if (size * 0.9f < smallest) {
      Overflows().push_back(text.text);
      break;
    }
    size *= 0.9f;
    // Smaller glyphs may wrap into fewer lines, so the breaks are worked out anew for each size.
    lines = LayoutLines(font_, size, text.text, wrapWidth);
  }
  return size;
}

void UiPainter::PushClip(const engine::UiPushClip& clip) {
  // True intersects with the clip already in force, so a nested clip can only narrow it.
  drawList_.PushClipRect(Im(clip.min), Im(clip.max), true);
  ++clipDepth_;
}

void UiPainter::PopClip() {
  // A surplus pop is ignored, since it would remove a clip rectangle that this painter did not
  // push.
  if (clipDepth_ == 0) return;
  drawList_.PopClipRect();
  --clipDepth_;
}

}  // namespace render
