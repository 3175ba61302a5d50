/*
 * Checks a shared, static set of characters gathered from text, and the revision number that moves
 * when the set grows. Since the state outlives a single test, the fixture empties it both before
 * and after each one.
 */
#include "engine/render/FontGlyphs.h"

#include <gtest/gtest.h>

namespace {

using engine::FontGlyphs;

class FontGlyphsTest : public ::testing::Test {
 protected:
  void SetUp() override { FontGlyphs::Reset(); }
  void TearDown() override { FontGlyphs::Reset(); }
};

TEST_F(FontGlyphsTest, CollectsEachCharacterOnceAndCountsRevisions) {
  const auto start = FontGlyphs::Revision();
  EXPECT_TRUE(FontGlyphs::AddGlyphText("奖励关卡"));
  EXPECT_FALSE(FontGlyphs::AddGlyphText("关卡 1")) << "nothing new: 关 and 卡 are in, the rest is Latin";
  EXPECT_TRUE(FontGlyphs::AddGlyphText("力量"));
  // The result is in ascending code point order, not order of arrival: 奖 (0x5956) is read first
  // but listed fifth.
  EXPECT_EQ(FontGlyphs::AddedCodePoints(), (std::vector<char32_t>{0x5173, 0x529B, 0x52B1, 0x5361, 0x5956, 0x91CF}));
  EXPECT_EQ(FontGlyphs::Revision(), start + 2);
}

TEST_F(FontGlyphsTest, LatinIsAlwaysThereAndOtherPlanesAreNotTracked) {
  EXPECT_TRUE(FontGlyphs::Contains(U'A'));
  EXPECT_TRUE(FontGlyphs::Contains(0xE9));
  EXPECT_FALSE(FontGlyphs::AddGlyphText("Plimbo 123"));
  EXPECT_FALSE(FontGlyphs::Contains(0x529B));
  EXPECT_FALSE(FontGlyphs::AddGlyphText("\xF0\x9F\x8E\x89"));  // outside the plane the font holds
  EXPECT_TRUE(FontGlyphs::AddedCodePoints().empty());
}

}  // namespace
