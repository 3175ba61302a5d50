/*
 * Wraps messages in the rich-text colour form and hands them to the engine log. The coloured entry
 * points go through Colored, which takes its tag name from ColorName, while the plain Log passes
 * its text on unchanged. Only LogError writes at error level.
 */
#include "game/util/ZorvDebug.h"

#include <array>

#include "engine/platform/Log.h"

namespace {

// Indexed by the numeric value of LogColor, so the order must match the enum: Olive is 12 and
// picks "olive".
constexpr std::array<const char*, 18> kColorNames = {"black", "blue",      "brown",  "cyan",    "darkblue", "green",
                                                     "grey",  "lightblue", "lime",   "magenta", "maroon",   "navy",
                                                     "olive", "orange",    "purple", "red",     "teal",     "yellow"};

}  // namespace

void ZorvDebug::Log(std::string_view msg) { engine::Log::Info(msg); }

void ZorvDebug::Log(std::string_view msg, LogColor col) { engine::Log::Info(Colored(msg, col)); }

void ZorvDebug::LogError(std::string_view msg) { engine::Log::Error(Colored(msg, LogColor::Red)); }

void ZorvDebug::DBLog(std::string_view msg) { engine::Log::Info(Colored(msg, LogColor::Maroon)); }

void ZorvDebug::AdLog(std::string_view msg) {
  engine::Log::Info(Colored(std::string("[AdService] ").append(msg), LogColor::Olive));
}

std::string ZorvDebug::ColorName(LogColor col) {
  const auto index = static_cast<std::size_t>(col);
  // A value outside the enum, even a negative one, which the cast makes huge, falls back to black.
  return index < kColorNames.size() ? kColorNames[index] : "black";
}

std::string ZorvDebug::Colored(std::string_view msg, LogColor col) {
  std::string text = "<color=" + ColorName(col) + ">";
  text.append(msg);
  text.append("</color>");
  return text;
}
