#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

// Where a screenshot test keeps a picture in the build folder. The screenshot tests run once in
// each language at the same time, so a Chinese run's pictures carry the language in their name
// and never overwrite the picture the other run is reading back.
inline std::string ShotPath(const std::string& name) {
  const char* locale = std::getenv("LC_ALL");
  const bool chinese = locale && std::string_view(locale).starts_with("zh");
  return std::string(PLIMBO_BINARY_DIR) + "/" + (chinese ? "zh_CN-" : "") + name;
}
