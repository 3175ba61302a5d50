#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace Nalvex {

// How the desktop stand-in for the publisher's device side behaves.
struct DesktopSdkConfig {
  static constexpr const char* kDefaultLogName = "nalvex-sdk.jsonl";

  // What "getChannel" answers: "sucai", "common", "vivo", "oppo" or "xiaomi".
  std::string channel = "common";
  // Positions whose ads are ready; nothing set means every position is.
  std::optional<std::set<std::string>> readyPositions;
  // Real time a rewarded video plays before it answers.
  double videoSeconds = 3.0;
  // Whether a rewarded video that was ready ends watched ("true") or not ("false").
  bool videoSucceeds = true;
  // What "isSupportExit" answers.
  bool supportsExit = false;
  // Where calls are recorded as JSON lines; empty means kDefaultLogName in the persistent-data
  // folder.
  std::filesystem::path logPath;

  bool IsReady(const std::string& position) const { return !readyPositions || readyPositions->count(position) > 0; }
};

}  // namespace Nalvex
