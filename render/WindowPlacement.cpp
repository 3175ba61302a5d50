/*
 * Computes window and game rectangles from plain sizes, and keeps the window's place between
 * sessions as a small JSON object. Load takes the keys Save writes and treats a damaged or
 * implausible file like a missing one, so callers handle a single empty case.
 */
#include "render/WindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

namespace render {

glm::ivec2 WindowPlacement::FitToScreen(glm::ivec2 wanted, glm::ivec2 usableScreen) {
  wanted = glm::max(wanted, glm::ivec2(1));
  if (usableScreen.x <= 0 || usableScreen.y <= 0) return wanted;
  const float most = static_cast<float>(usableScreen.y) * kMostOfTheScreen;
  // The tightest limit wins and 1.0 forbids enlarging. 540x960 on a usable 1366x768 has 691.2
  // points of height, so the scale is 0.72 and the result 389x691.
  const float scale = std::min(
      {1.0f, most / static_cast<float>(wanted.y), static_cast<float>(usableScreen.x) / static_cast<float>(wanted.x)});
  return glm::max(glm::ivec2(static_cast<int>(std::lround(static_cast<float>(wanted.x) * scale)),
                             static_cast<int>(std::lround(static_cast<float>(wanted.y) * scale))),
                  glm::ivec2(16));
}

glm::ivec4 WindowPlacement::GameArea(glm::ivec2 frame, float aspect) {
  if (frame.x <= 0 || frame.y <= 0 || aspect <= 0.0f) return {0, 0, std::max(frame.x, 0), std::max(frame.y, 0)};
  int width = frame.x;
  int height = static_cast<int>(std::lround(static_cast<float>(width) / aspect));
  // Full width is tried first, and full height when that is too tall. A 1920x1080 frame at 9:16
  // would need a height of 3413, so it becomes 608x1080 at x = 656, y = 0.
  if (height > frame.y) {
    height = frame.y;
    width = std::min(frame.x, static_cast<int>(std::lround(static_cast<float>(height) * aspect)));
  }
  return {(frame.x - width) / 2, (frame.y - height) / 2, width, height};
}

std::optional<WindowPlace> WindowPlacement::Load(const std::filesystem::path& file) {
  const auto text = engine::AtomicFile::Read(file);
  if (!text) return std::nullopt;
  // With exceptions off, bad JSON gives a discarded value, which is no object either.
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  try {
    WindowPlace place;
    // A missing key or a wrong type throws here and ends in the catch below; only fullScreen may
    // be absent.
    place.position = {json.at("x").get<int>(), json.at("y").get<int>()};
    place.size = {json.at("width").get<int>(), json.at("height").get<int>()};
    place.fullScreen = json.value("fullScreen", false);
    if (place.size.x < 16 || place.size.y < 16 || place.size.x > 16384 || place.size.y > 16384) return std::nullopt;
    return place;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

void WindowPlacement::Save(const std::filesystem::path& file, const WindowPlace& place) {
  const nlohmann::json json = {{"x", place.position.x},
                               {"y", place.position.y},
                               {"width", place.size.x},
                               {"height", place.size.y},
                               {"fullScreen", place.fullScreen}};
  if (const auto error = engine::AtomicFile::Write(file, json.dump())) {
    engine::Log::Warning("the window's size and place are not kept for the next start: " + *error);
  }
}

}  // namespace render
