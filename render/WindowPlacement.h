#pragma once

#include <filesystem>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace render {

// Where the window was and how big, in screen points, as the last session left it.
struct WindowPlace {
  glm::ivec2 position{0, 0};
  glm::ivec2 size{540, 960};
  bool fullScreen = false;
};

// The window's size and place on the desktop, and where the portrait game sits inside it.
class WindowPlacement {
 public:
  // The part of a screen's height a first window takes at most.
  static constexpr float kMostOfTheScreen = 0.9f;

  // `wanted` made smaller, its aspect kept, until it fits in 90% of the usable screen's height
  // (and its width); a size that fits is kept.
  static glm::ivec2 FitToScreen(glm::ivec2 wanted, glm::ivec2 usableScreen);
  // The largest rectangle of the game's aspect (width over height) centred in `frame`, as
  // x, y (from the bottom left), width, height: bars fill the rest at the sides or above and
  // below, so the portrait layout is never stretched.
  static glm::ivec4 GameArea(glm::ivec2 frame, float aspect);

  // The place the last session saved, or nothing (no file, or one that cannot be read).
  static std::optional<WindowPlace> Load(const std::filesystem::path& file);
  // Logs a warning when it cannot be written: a window that forgets its place is no failure.
  static void Save(const std::filesystem::path& file, const WindowPlace& place);
};

}  // namespace render
