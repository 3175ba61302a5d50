#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

// Fixed numbers of the whole game.
struct GlobalParameter {
  static constexpr std::int32_t Fps = 60;
  // The longest the boot waits for a server (each master download, the server-time request)
  // before it goes on without it.
  static constexpr std::int32_t TimeOutSeconds = 5;
  static constexpr std::int32_t StageMaxCount = 36;
  static constexpr std::int32_t StageSheetMaxCount = 9;
  // Reference size (width, height) the user interface is laid out for.
  static inline const glm::vec2 ScreenSize{640.0f, 1136.0f};
};
