/*
 * Checks pictures that are drawn from nothing but a name and a size. KindOf sorts a name into a
 * kind, and Draw returns the pixels, which the tests compare byte by byte or probe at single
 * points. No state is set up between calls, so each test stands on its own.
 */
#include "render/ProceduralPicture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using render::ProceduralPicture;

TEST(ProceduralPictureTest, FolderOfTheNameChoosesTheKind) {
  EXPECT_EQ(ProceduralPicture::KindOf("Sprites/Skin/Chara01"), ProceduralPicture::Kind::SkinThumbnail);
  EXPECT_EQ(ProceduralPicture::KindOf("BuildIn/Sprites/Skin/Chara01"), ProceduralPicture::Kind::SkinThumbnail);
  EXPECT_EQ(ProceduralPicture::KindOf("Sprites/Bg/Bg01"), ProceduralPicture::Kind::Background);
  EXPECT_EQ(ProceduralPicture::KindOf("Sprites/StageThumbnail/Stage3"), ProceduralPicture::Kind::StageThumbnail);
  EXPECT_EQ(ProceduralPicture::KindOf("Icon/Coin"), ProceduralPicture::Kind::Icon);
}

TEST(ProceduralPictureTest, SameNameSamePictureAndSkinsDiffer) {
  const auto a = ProceduralPicture::Draw("Sprites/Skin/Chara01", 64);
  EXPECT_EQ(a.bytes(), ProceduralPicture::Draw("Sprites/Skin/Chara01", 64).bytes());
  EXPECT_NE(a.bytes(), ProceduralPicture::Draw("Sprites/Skin/Chara02", 64).bytes());
  // Guards the comparisons above: blank pictures would also be equal for the same name, but would
  // not hold more than 20 colours.
  EXPECT_GT(a.CountDistinctColors(), 20);
}

TEST(ProceduralPictureTest, EveryKindDrawsSomething) {
  for (const char* name : {"Sprites/Skin/A", "Sprites/Bg/Night", "Sprites/StageThumbnail/1", "Icon/Coin", "Icon/Key",
                           "Icon/Lock", "Icon/Star", "ui_box", "btn_close", "icon_video", "Gauge", "Whatever"}) {
    const auto picture = ProceduralPicture::Draw(name, 64);
    // 200 of the 64 * 64 = 4096 pixels is about 5 percent, low enough for a thin icon yet out of
    // reach of an empty picture.
    EXPECT_GT(picture.CountDiffering(0, 0, 64, 64), 200) << name;
  }
}

TEST(ProceduralPictureTest, IconsAreCutOutAndBackgroundsAreOpaque) {
  const auto coin = ProceduralPicture::Draw("Icon/Coin", 64);
  EXPECT_EQ(coin.Get(0, 0).a, 0.0f) << "a round icon leaves its corners clear";
  EXPECT_EQ(coin.Get(32, 32).a, 1.0f);
  const auto background = ProceduralPicture::Draw("Sprites/Bg/Bg01", 64);
  // The four corners and the middle. Only the first pair is spelled out, because it fixes the
  // element type for the braces after it.
  for (const auto& [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}, {32, 32}}) {
    EXPECT_EQ(background.Get(x, y).a, 1.0f) << x << "," << y;
  }
}

// Each area has a picture of its own, as a background and under a stage's road, and an unknown
// name still gets one.
TEST(ProceduralPictureTest, EveryAreaHasItsOwnPicture) {
  const std::vector<std::string> areas = {"Park", "Beach", "Snow", "Desert", "City", "Random", "Elsewhere"};
  // A background is named by its area, a stage thumbnail by its area and a digit.
  for (const auto& [folder, suffix] : {std::pair{"Sprites/Bg/", ""}, {"Sprites/StageThumbnail/", "2"}}) {
    // Starts afresh for each folder, so an area's background is not compared with its stage
    // thumbnail. Within a folder each picture is held against all earlier ones, which makes 21
    // comparisons for the seven areas.
    std::vector<std::vector<std::uint8_t>> seen;
    for (const std::string& area : areas) {
      const auto picture = ProceduralPicture::Draw(folder + area + suffix, 64);
      SCOPED_TRACE(folder + area);
      EXPECT_GT(picture.CountDistinctColors(), 40);
      EXPECT_EQ(picture.Get(0, 0).a, 1.0f);
      EXPECT_EQ(picture.Get(63, 63).a, 1.0f);
      for (const auto& other : seen) EXPECT_NE(picture.bytes(), other);
      seen.push_back(picture.bytes());
    }
  }
}

TEST(ProceduralPictureTest, SizeIsHeldToASaneRange) {
  // Sizes outside the range are clamped to its ends, not refused: 0 gives 8 and 100000 gives 1024.
  EXPECT_EQ(ProceduralPicture::Draw("Icon/Coin", 0).width(), 8);
  EXPECT_EQ(ProceduralPicture::Draw("Icon/Coin", 100000).width(), 1024);
}

}  // namespace
