/*
 * Checks the pixel buffer that the screenshot tests rely on: row flipping, counting differing
 * pixels, and writing and reading PNG files. Each test works on a tiny picture whose result can be
 * worked out by hand.
 */
#include "render/PixelImage.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

using render::PixelImage;

TEST(PixelImageTest, FlipRowsPutsTheBottomRowOnTop) {
  PixelImage image(2, 3);
  image.Set(0, 2, {1, 0, 0, 1});
  image.FlipRows();
  EXPECT_EQ(image.Get(0, 0), glm::vec4(1, 0, 0, 1));
  // The old top row was never set and reads as zero, so this shows that the rows were swapped and
  // not just copied upwards.
  EXPECT_EQ(image.Get(0, 2), glm::vec4(0));
}

TEST(PixelImageTest, CountsPixelsThatDifferFromTheAreasFirst) {
  PixelImage image(10, 10, {1, 1, 1, 1});
  EXPECT_EQ(image.CountDiffering(0, 0, 10, 10), 0);
  image.Set(5, 5, {0, 0, 0, 1});
  EXPECT_EQ(image.CountDiffering(0, 0, 10, 10), 1);
  // The end of an area is exclusive: 0 to 5 covers pixels 0 to 4, so the black pixel at (5, 5)
  // stays outside.
  EXPECT_EQ(image.CountDiffering(0, 0, 5, 5), 0);
  EXPECT_EQ(image.CountDiffering(-20, -20, 50, 50), 1) << "an area past the edges is clipped";
}

TEST(PixelImageTest, PngRoundTripAndUnwritablePath) {
  PixelImage image(4, 2, {0.2f, 0.4f, 0.6f, 1});
  image.Set(3, 1, {1, 0, 0, 1});
  const std::string path = (std::filesystem::temp_directory_path() / "plimbo_pixel_image_test.png").string();
  std::string error;
  ASSERT_TRUE(image.WritePng(path, error)) << error;
  const PixelImage back = PixelImage::ReadPng(path);
  // Comparing the stored bytes demands an exact round trip without any tolerance for float
  // rounding.
  EXPECT_EQ(back.bytes(), image.bytes());
  std::filesystem::remove(path);
  EXPECT_FALSE(image.WritePng("/nonexistent-folder/x.png", error));
  EXPECT_FALSE(error.empty());
  // A file that cannot be read gives an empty picture, so callers have to check for that.
  EXPECT_TRUE(PixelImage::ReadPng("/nonexistent-folder/x.png").empty());
}

}  // namespace
