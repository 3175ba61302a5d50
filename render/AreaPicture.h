#pragma once

#include <string_view>

#include "render/PixelImage.h"

namespace render {

// The picture of one of the race's areas, by the word its name starts with (any case): "park"
// lawns and round trees, "beach" sea, sand and a palm, "snow" white hills and snowy firs,
// "desert" red dunes and a cactus, "city" tower blocks with lit windows, "random" a die on a
// many-coloured sky. Every picture fills the whole image, opaque.
class AreaPicture {
 public:
  // False, and nothing drawn, for a name of no known area.
  static bool Draw(PixelImage& image, std::string_view name);

 private:
  static void Park(PixelImage& image);
  static void Beach(PixelImage& image);
  static void Snow(PixelImage& image);
  static void Desert(PixelImage& image);
  static void City(PixelImage& image);
  static void Random(PixelImage& image);
};

}  // namespace render
