/*
 * Turns analytics calls into JSON lines appended to a log. Initialize opens the gate and writes a
 * marker line, after which NewDesignEvent writes one line per event. Both stamp the line with UTC
 * wall-clock time and the engine's time since startup.
 */
#include "game/services/platform/JsonLinesAnalyticsSdk.h"

#include <chrono>
#include <ctime>
#include <utility>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"

namespace {
std::string UtcNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}
}  // namespace

JsonLinesAnalyticsSdk::JsonLinesAnalyticsSdk(std::filesystem::path path)
    : log_([path = std::move(path)] {
        // Passed as a function so that the persistent-data folder is not looked up during
        // construction.
        return path.empty() ? engine::Application::persistentDataPath() / kDefaultFileName : path;
      }) {}

void JsonLinesAnalyticsSdk::Initialize() {
  // A repeated call returns here, so the marker line is written once per object.
  if (initialized_) return;
  initialized_ = true;
  nlohmann::ordered_json line;
  line["time"] = UtcNow();
  line["realtime"] = engine::Time::realtimeSinceStartup();
  line["initialize"] = true;
  log_.Append(line);
}

void JsonLinesAnalyticsSdk::NewDesignEvent(const std::string& eventId, const Fields& fields) {
  if (!initialized_) return;
  nlohmann::ordered_json line;
  line["time"] = UtcNow();
  line["realtime"] = engine::Time::realtimeSinceStartup();
  line["event"] = eventId;
  if (!fields.empty()) {
    // The reference points into line, whose ordered storage may move when a key is added, so add
    // no keys to line while filling it. A repeated field name keeps its last value.
    auto& object = line["fields"] = nlohmann::ordered_json::object();
    for (const auto& [name, value] : fields) object[name] = value;
  }
  log_.Append(line);
}
