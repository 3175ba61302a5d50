/*
 * Sends each log message to stderr, if its level passes, and then to the registered receivers.
 * Settings and receivers sit in one process-wide state behind a mutex, and Write copies what it
 * needs from there before doing any output. The coloured and the plain form of a message both come
 * from the same tag scanner, which differs only in the callbacks it is given.
 */
#include "engine/platform/Log.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Receiver>> receivers;
  // Counts up and is not wound back on removal, so an old handle does not come to mean a newer
  // receiver.
  int nextHandle = 1;
  bool console = true;
  LogLevel consoleLevel = LogLevel::Warning;
};

LogState& State() {
  // Built on first use, which lets code that runs during static initialisation log too.
  static LogState state;
  return state;
}

const char* AnsiForColourName(std::string_view name) {
  static const std::pair<std::string_view, const char*> table[] = {
      {"black", "\x1b[30m"},     {"blue", "\x1b[34m"},  {"brown", "\x1b[33m"},   {"cyan", "\x1b[36m"},
      {"darkblue", "\x1b[34m"},  {"green", "\x1b[32m"}, {"grey", "\x1b[90m"},    {"gray", "\x1b[90m"},
      {"lightblue", "\x1b[94m"}, {"lime", "\x1b[92m"},  {"magenta", "\x1b[35m"}, {"maroon", "\x1b[31m"},
      {"navy", "\x1b[34m"},      {"olive", "\x1b[33m"}, {"orange", "\x1b[93m"},  {"purple", "\x1b[35m"},
      {"red", "\x1b[91m"},       {"teal", "\x1b[36m"},  {"yellow", "\x1b[93m"},  {"white", "\x1b[97m"},
  };
  // Only the name is lowered, so the table's keys must be lower case. The lambda takes unsigned
  // char because std::tolower is undefined for negative values.
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& [key, code] : table) {
    if (key == lower) return code;
  }
  return "\x1b[37m";
}

// Walks the message, handing plain text and colour tags to the two callbacks.
template <typename OnText, typename OnOpen, typename OnClose>
void ScanRichText(std::string_view message, OnText onText, OnOpen onOpen, OnClose onClose) {
  constexpr std::string_view open = "<color=";
  constexpr std::string_view close = "</color>";
  size_t i = 0;
  while (i < message.size()) {
    // compare clamps to what is left of the message, so a short tail is simply unequal and nothing
    // is read past the end.
    if (message.compare(i, open.size(), open) == 0) {
      const size_t end = message.find('>', i + open.size());
      if (end != std::string_view::npos) {
        // For "<color=red>" at i = 0 the name starts at 7 and '>' is at 10, which gives the 3
        // characters "red". Without a '>' the tag falls through and is emitted as ordinary text.
        onOpen(message.substr(i + open.size(), end - i - open.size()));
        i = end + 1;
        continue;
      }
    }
    // Open tags are not tracked: a closing tag calls onClose whether or not one was opened.
    if (message.compare(i, close.size(), close) == 0) {
      onClose();
      i += close.size();
      continue;
    }
    onText(message[i]);
    ++i;
  }
}

const char* LevelPrefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    case LogLevel::Exception: return "[exception] ";
  }
  return "";
}

}  // namespace

std::string Log::StripRichText(std::string_view message) {
  std::string out;
  out.reserve(message.size());
  ScanRichText(
      message, [&](char c) { out += c; }, [](std::string_view) {}, [] {});
  return out;
}

std::string Log::ToAnsi(std::string_view message) {
  std::string out;
  out.reserve(message.size() + 16);
  ScanRichText(
      message, [&](char c) { out += c; }, [&](std::string_view colour) { out += AnsiForColourName(colour); },
      [&] { out += "\x1b[0m"; });
  return out;
}

void Log::Write(LogLevel level, std::string_view message) {
  auto& state = State();
  std::vector<Receiver> receivers;
  bool console = false;
  {
    std::lock_guard lock(state.mutex);
    // Relies on LogLevel's enumerators being declared from least to most severe.
    console = state.console && level >= state.consoleLevel;
    receivers.reserve(state.receivers.size());
    for (const auto& entry : state.receivers) receivers.push_back(entry.second);
  }
  if (console) {
    // Asked once, at the first message the console shows; redirecting stderr later does not change
    // the choice.
    static const bool colourTerminal = isatty(fileno(stderr)) != 0;
    const std::string text = colourTerminal ? ToAnsi(message) : StripRichText(message);
    // The message is an argument and not the format, so a '%' in it prints as it is.
    std::fprintf(stderr, "%s%s\n", LevelPrefix(level), text.c_str());
  }
  const std::string owned(message);
  // Called on copies with the mutex released, so a receiver may itself log, or add and remove
  // receivers, without deadlock. One that another thread removes meanwhile can still get this
  // message.
  for (const auto& receiver : receivers) receiver(level, owned);
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }
void Log::Exception(std::string_view message) { Write(LogLevel::Exception, message); }

int Log::AddReceiver(Receiver receiver) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  const int handle = state.nextHandle++;
  state.receivers.emplace_back(handle, std::move(receiver));
  return handle;
}

void Log::RemoveReceiver(int handle) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  // An unknown handle matches no entry and changes nothing.
  std::erase_if(state.receivers, [&](const auto& entry) { return entry.first == handle; });
}

void Log::SetConsoleEnabled(bool enabled) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.console = enabled;
}

void Log::SetConsoleLevel(LogLevel least) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.consoleLevel = least;
}

LogLevel Log::ConsoleLevel() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  return state.consoleLevel;
}

bool Log::ConsoleEnabled() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  return state.console;
}

}  // namespace engine
