/*
 * Keeps one process-wide pixel size, which starts at the defaults.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {

glm::ivec2& ScreenPixels() {
  static glm::ivec2 pixels{Screen::DefaultWidth, Screen::DefaultHeight};
  return pixels;
}

}  // namespace

int Screen::width() { return ScreenPixels().x; }
int Screen::height() { return ScreenPixels().y; }
glm::vec2 Screen::size() { return glm::vec2(ScreenPixels()); }
// SetSize(0, 720) stores 1 x 720, so neither side can become a zero divisor.
void Screen::SetSize(int width, int height) { ScreenPixels() = {std::max(width, 1), std::max(height, 1)}; }

}  // namespace engine
