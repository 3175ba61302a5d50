#pragma once

#include <optional>
#include <string>

namespace render {

// Finds the UI's font through fontconfig, the way the desktop finds its own: the best installed
// sans-serif face that covers Simplified Chinese (fonts-wqy-microhei on Debian, whatever another
// distribution or the player's own font setup offers). No path is fixed at build time, so the
// installed game finds the font wherever the system keeps it.
class FontLocator {
 public:
  struct FontFile {
    std::string path;
    int index = 0;  // the face within a collection (.ttc)
  };

  // Nothing (and why) when fontconfig knows no font that can draw Chinese.
  static std::optional<FontFile> ForChinese(std::string* whyNot = nullptr);
};

}  // namespace render
