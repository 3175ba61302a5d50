#pragma once

#include <string>
#include <string_view>

// The developer log of the game, over the engine log. Coloured messages use the rich-text form
// "<color=name>text</color>", which the engine log turns into terminal colour.
class ZorvDebug {
 public:
  enum class LogColor {
    Black = 0,
    Blue = 1,
    Brown = 2,
    Cyan = 3,
    Darkblue = 4,
    Green = 5,
    Grey = 6,
    Lightblue = 7,
    Lime = 8,
    Magenta = 9,
    Maroon = 10,
    Navy = 11,
    Olive = 12,
    Orange = 13,
    Purple = 14,
    Red = 15,
    Teal = 16,
    Yellow = 17,
  };

  static void Log(std::string_view msg);
  static void Log(std::string_view msg, LogColor col);
  static void LogError(std::string_view msg);
  // Database messages.
  static void DBLog(std::string_view msg);
  // Advertisement policy messages.
  static void AdLog(std::string_view msg);

  // The colour's name in lower case, as the rich-text tag expects it.
  static std::string ColorName(LogColor col);
  static std::string Colored(std::string_view msg, LogColor col);
};
