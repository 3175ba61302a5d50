#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

// The engine's developer log. Messages may carry the game's "<color=name>text</color>" wrapping:
// on a terminal it becomes ANSI colour, anywhere else it is stripped. Receivers get the message
// exactly as it was logged (tags included); `StripRichText` gives the plain text.
class Log {
 public:
  using Receiver = std::function<void(LogLevel level, const std::string& message)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Exception(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Returns a handle for RemoveReceiver. Receivers run on the thread that logs.
  static int AddReceiver(Receiver receiver);
  static void RemoveReceiver(int handle);

  // Console output on stderr can be silenced (receivers still run), e.g. in tests or benchmarks.
  static void SetConsoleEnabled(bool enabled);
  static bool ConsoleEnabled();
  // The least level the console shows: warnings by default, Info for a verbose run. Receivers
  // get every level whatever it is.
  static void SetConsoleLevel(LogLevel least);
  static LogLevel ConsoleLevel();

  static std::string StripRichText(std::string_view message);
  static std::string ToAnsi(std::string_view message);
};

}  // namespace engine
