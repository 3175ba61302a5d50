#pragma once

#include <cstdint>
#include <string_view>

#include "render/PixelImage.h"

namespace render {

// Draws the picture of a named sprite, so the game needs no binary art. The folder of the name
// picks the kind: "Sprites/Skin/..." a skin thumbnail (a character on a tile), "Sprites/Bg/..."
// a background (the area's picture, see AreaPicture, or sky and hills for another name),
// "Sprites/StageThumbnail/..." a road over the area's picture, "Sprites/SkinSilhouette/X"
// the figure of "Sprites/Skin/X" in one dark tone on a pale tile (a skin not yet owned); any other name is an
// icon chosen by a word in its last part (stopwatch/clock, power, coin, key, lock, star, heart, box/chest, arrow,
// check, close, play/video, gear/config, needle, bar/gauge, circle) or a plain rounded tile. Colours come from a stable
// hash of the name: the same name always gives the same picture.
class ProceduralPicture {
 public:
  enum class Kind { SkinThumbnail, SkinSilhouette, Background, StageThumbnail, Icon };

  static PixelImage Draw(std::string_view name, int size = 128);
  static Kind KindOf(std::string_view name);
  static std::uint32_t Hash(std::string_view text);

 private:
  static void DrawSkinThumbnail(PixelImage& image, std::uint32_t hash, bool silhouette = false);
  static void DrawBackground(PixelImage& image, std::uint32_t hash);
  // The road of a stage thumbnail, over its area's picture.
  static void DrawRoad(PixelImage& image);
  static void DrawIcon(PixelImage& image, std::string_view word, std::uint32_t hash);
};

}  // namespace render
