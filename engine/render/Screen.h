#pragma once

#include <glm/vec2.hpp>

namespace engine {

// The size of the picture the game is shown in, in pixels. The window front-end sets it every
// frame from its drawable; headless runs keep the default portrait window size.
class Screen {
 public:
  static constexpr int DefaultWidth = 540;
  static constexpr int DefaultHeight = 960;

  static int width();
  static int height();
  static glm::vec2 size();
  // Sizes below one pixel are held at one.
  static void SetSize(int width, int height);
};

}  // namespace engine
