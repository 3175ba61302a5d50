#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"

// Collects every log line written while it lives and keeps the console quiet.
class LogCapture {
 public:
  struct Entry {
    engine::LogLevel level;
    std::string message;
  };

  LogCapture() : wasConsole_(engine::Log::ConsoleEnabled()) {
    engine::Log::SetConsoleEnabled(false);
    handle_ = engine::Log::AddReceiver([this](engine::LogLevel level, const std::string& message) {
      entries_.push_back({level, message});
    });
  }
  ~LogCapture() {
    engine::Log::RemoveReceiver(handle_);
    engine::Log::SetConsoleEnabled(wasConsole_);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Entry>& Entries() const { return entries_; }
  void Clear() { entries_.clear(); }

  // True when some line, with its colour tags stripped, contains the text.
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  int Count(std::string_view text) const {
    int n = 0;
    for (const auto& e : entries_) {
      if (engine::Log::StripRichText(e.message).find(text) != std::string::npos) ++n;
    }
    return n;
  }
  int CountLevel(engine::LogLevel level) const {
    int n = 0;
    for (const auto& e : entries_) n += e.level == level ? 1 : 0;
    return n;
  }

 private:
  std::vector<Entry> entries_;
  int handle_ = 0;
  bool wasConsole_ = true;
};
