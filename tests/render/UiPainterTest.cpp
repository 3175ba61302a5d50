/*
 * Checks the parts of UI painting that need no window: the triangles cut for partly filled images,
 * the baking of the font atlas, the splitting of text into lines and the search for a Chinese
 * font. Fill tests work in a unit box with y down and judge the triangles by area and vertex
 * positions. Font tests register the game's texts in the global FontGlyphs first, then build a
 * UiFont from them, and pass the built ImGui font on to the line layout.
 */
#include "render/UiPainter.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <glm/trigonometric.hpp>

#include "engine/render/FontGlyphs.h"
#include "render/FontLocator.h"
#include "render/UiFont.h"
#include "support/LogCapture.h"

namespace {

using engine::UiFillMethod;
using engine::UiFillOrigin;
using engine::UiPaintImage;

// Sums half the cross product of two edges per triangle; the absolute value makes the winding
// irrelevant. Corners (0,0), (1,0), (1,1) give 0.5, so two such halves make the whole box 1.
// Overlapping triangles would count twice.
float Area(const std::vector<render::UiPainter::Vertex>& triangles) {
  float area = 0;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const glm::vec2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

// The filled flag must be set, because the fill amount has no effect on an image without it.
UiPaintImage Filled(UiFillMethod method, float amount, UiFillOrigin origin = UiFillOrigin::Start) {
  UiPaintImage image;
  image.filled = true;
  image.fillMethod = method;
  image.fillAmount = amount;
  image.fillOrigin = origin;
  return image;
}

TEST(UiPainterFillTest, VisibleAreaFollowsTheFillAmount) {
  struct Case {
    UiFillMethod method;
    float amount;
    float area;
  };
  // Amounts outside 0 to 1 are clamped: 1.7 shows everything, -1 nothing. Radial360 at 0.8 sweeps
  // 288 degrees: three full quarters (0.75) plus 18 degrees, a triangle with legs 0.5 and 0.5 *
  // tan(18°), so 0.125 * tan(18°) more. Radial180 at 0.25 sweeps 45 degrees about the middle of
  // the bottom edge, a triangle with both legs 0.5, hence 0.125 and not 0.25.
  for (const Case c : {Case{UiFillMethod::Horizontal, 0.3f, 0.3f}, Case{UiFillMethod::Vertical, 0.6f, 0.6f},
                       Case{UiFillMethod::Radial360, 0.25f, 0.25f}, Case{UiFillMethod::Radial360, 0.5f, 0.5f},
                       Case{UiFillMethod::Radial360, 0.8f, 0.75f + 0.125f * std::tan(glm::radians(18.0f))},
                       Case{UiFillMethod::Horizontal, 1.7f, 1.0f}, Case{UiFillMethod::Radial360, -1.0f, 0.0f},
                       Case{UiFillMethod::Radial180, 0.5f, 0.5f}, Case{UiFillMethod::Radial180, 0.25f, 0.125f},
                       Case{UiFillMethod::Radial180, 1.0f, 1.0f}}) {
    EXPECT_NEAR(Area(render::UiPainter::FillGeometry(Filled(c.method, c.amount))), c.area, 1e-4f)
        << static_cast<int>(c.method) << " at " << c.amount;  // radial fills sweep an angle, not an area
  }
  UiPaintImage whole = Filled(UiFillMethod::Horizontal, 0.2f);
  whole.filled = false;
  EXPECT_NEAR(Area(render::UiPainter::FillGeometry(whole)), 1.0f, 1e-5f) << "an unfilled image shows whole";
}

TEST(UiPainterFillTest, OriginDecidesWhichSideStaysVisible) {
  // Starts at the box's right edge, so an empty triangle list yields 1 and cannot pass for a fill
  // that begins at 0.
  const auto minX = [](const auto& triangles) {
    float x = 1;
    for (const auto& v : triangles) x = std::min(x, v.position.x);
    return x;
  };
  EXPECT_FLOAT_EQ(minX(render::UiPainter::FillGeometry(Filled(UiFillMethod::Horizontal, 0.4f))), 0.0f);
  // Filling 0.4 from the end covers x from 1 - 0.4 = 0.6 to 1.
  EXPECT_FLOAT_EQ(minX(render::UiPainter::FillGeometry(Filled(UiFillMethod::Horizontal, 0.4f, UiFillOrigin::End))),
                  0.6f);
  // Vertical fills grow from the bottom (y down in the box): the top stays empty.
  for (const auto& v : render::UiPainter::FillGeometry(Filled(UiFillMethod::Vertical, 0.4f))) {
    EXPECT_GE(v.position.y, 0.6f - 1e-6f);
    EXPECT_EQ(v.position, v.uv) << "the picture is cut, not squeezed";
  }
  // A half-circle gauge a quarter full covers the left of the box, none of its right half.
  for (const auto& v : render::UiPainter::FillGeometry(Filled(UiFillMethod::Radial180, 0.25f))) {
    // A quarter of 180 degrees is 45, and the sweep reaches the middle line x = 0.5 only at 90.
    EXPECT_LE(v.position.x, 0.5f + 1e-5f);
  }
  // A clockwise quarter from the top covers the upper right.
  for (const auto& v : render::UiPainter::FillGeometry(Filled(UiFillMethod::Radial360, 0.25f))) {
    EXPECT_GE(v.position.x, 0.5f - 1e-5f);
    EXPECT_LE(v.position.y, 0.5f + 1e-5f);
  }
}

// The glyph set is shared by the whole process, so it is cleared before and after each test to
// keep one test's characters out of another's atlas. Fonts are locals of the test bodies and are
// therefore gone before TearDown destroys the ImGui context.
class UiFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = ImGui::CreateContext();
    engine::FontGlyphs::Reset();
  }
  void TearDown() override {
    ImGui::DestroyContext(context_);
    engine::FontGlyphs::Reset();
  }
  ImGuiContext* context_ = nullptr;
};

TEST_F(UiFontTest, AtlasHoldsTheGameTextsButNotTheWholeCjkRange) {
  for (const char* text : {"关卡 1", "奖励关卡", "力量", "继续"}) engine::FontGlyphs::AddGlyphText(text);
  render::UiFont font(render::UiFont::DefaultPath());
  ASSERT_TRUE(font.Build()) << "the CJK font of fonts-wqy-microhei is needed";
  // The lookup without fallback returns null for a missing glyph instead of a replacement. A, z
  // and 0 were never registered, so the atlas must include basic Latin by itself.
  for (const char32_t c : std::u32string(U"关卡1奖励力量继续Az0")) {
    EXPECT_NE(font.font()->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr) << static_cast<int>(c);
  }
  EXPECT_EQ(font.font()->FindGlyphNoFallback(0x4E00), nullptr) << "only characters the game shows";
  EXPECT_LT(font.font()->Glyphs.Size, 300);
  EXPECT_FALSE(font.NeedsRebuild());
  // A character registered after Build is not in the atlas until the next Build.
  engine::FontGlyphs::AddGlyphText("新");
  EXPECT_TRUE(font.NeedsRebuild());
}

// A high-DPI or large window draws the game in more pixels: its glyphs are baked that much
// bigger, so text is drawn near its baked size instead of magnified.
TEST_F(UiFontTest, GlyphsAreBakedAtTheScaleOfTheFramesPixels) {
  // The scale is the height over 960, never below 1 or above 4: 480 gives 0.5 but stays at 1, and
  // 8000 gives 8.3 but stops at 4. 1000 gives 1.04 and is rounded up to 1.25, so glyphs are not
  // magnified.
  const std::pair<int, float> cases[] = {{480, 1.0f},  {960, 1.0f},  {1000, 1.25f},
                                         {1920, 2.0f}, {2880, 3.0f}, {8000, 4.0f}};
  for (const auto& [height, scale] : cases) EXPECT_EQ(render::UiFont::PixelScaleFor(height), scale) << height;
  render::UiFont font(render::UiFont::DefaultPath());
  ASSERT_TRUE(font.Build());
  EXPECT_EQ(font.bakedPixelSize(), render::UiFont::BakedPixelSize);
  // Setting the scale only marks the atlas as outdated; the larger glyphs exist after the next
  // Build.
  font.SetPixelScale(render::UiFont::PixelScaleFor(1920));
  EXPECT_TRUE(font.NeedsRebuild());
  ASSERT_TRUE(font.Build());
  EXPECT_EQ(font.font()->FontSize, 2.0f * render::UiFont::BakedPixelSize);
}

TEST_F(UiFontTest, MissingFontFallsBackToLatinAndSaysSo) {
  render::UiFont font("/nonexistent/font.ttc");
  // False means the wanted font was not loaded, not that there is nothing to draw with: font()
  // still returns the fallback.
  EXPECT_FALSE(font.Build());
  EXPECT_TRUE(font.usingFallback());
  EXPECT_NE(font.font(), nullptr);
}

TEST_F(UiFontTest, ACharacterNoFontHoldsIsLoggedOnceAndDrawnBlank) {
  LogCapture log;
  engine::FontGlyphs::AddGlyphText("关\uE000");        // a private-use character no font has
  render::UiFont font(render::UiFont::DefaultPath());  // found as the game finds it
  ASSERT_TRUE(font.Build());
  // The second Build meets the same missing character again and must not log it a second time.
  font.Build();
  EXPECT_EQ(log.Count("U+E000"), 1);
  EXPECT_EQ(font.font()->FindGlyph(0xE000), font.font()->FindGlyphNoFallback(' '));
}

TEST_F(UiFontTest, LayoutWrapsLongLinesAndKeepsNewlines) {
  engine::FontGlyphs::AddGlyphText("奖励关卡奖励关卡奖励关卡");
  render::UiFont font(render::UiFont::DefaultPath());
  ASSERT_TRUE(font.Build());
  const ImFont& f = *font.font();
  // Width 0 turns wrapping off, so only the newline splits. Empty text still yields one line.
  EXPECT_EQ(render::UiPainter::LayoutLines(f, 40, "a\nb", 0).size(), 2u);
  EXPECT_EQ(render::UiPainter::LayoutLines(f, 40, "", 0).size(), 1u);
  const auto wrapped = render::UiPainter::LayoutLines(f, 40, "奖励关卡奖励关卡奖励关卡", 170);
  ASSERT_GE(wrapped.size(), 3u) << "text without spaces still wraps";
  for (const auto line : wrapped) {
    // Measured by data and size, since a line is only a stretch of text and need not end in a
    // null; one pixel of slack allows for rounding.
    EXPECT_LE(f.CalcTextSizeA(40, FLT_MAX, 0, line.data(), line.data() + line.size()).x, 171.0f);
  }
  EXPECT_FALSE(render::UiPainter::LayoutLines(f, 40, "one two three four", 60).empty());
  EXPECT_GE(render::UiPainter::LayoutLines(f, 40, "x", 1).size(), 1u) << "a box narrower than a character";
}

}  // namespace

// The path alone does not name a face: a font collection holds several in one file, so the index
// goes with it.
TEST(FontLocatorTest, FontconfigFindsAFaceThatCoversChinese) {
  std::string whyNot;
  const auto found = render::FontLocator::ForChinese(&whyNot);
  ASSERT_TRUE(found) << whyNot;
  EXPECT_TRUE(std::filesystem::is_regular_file(found->path)) << found->path;
  EXPECT_GE(found->index, 0);
}
