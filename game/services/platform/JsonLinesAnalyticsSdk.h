#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "game/sdk/desktop/JsonLinesLog.h"
#include "game/services/platform/IAnalyticsSdk.h"

// The desktop analytics SDK: each design event becomes one JSON line
// {"time": "...", "realtime": s, "event": id, "fields": {...}} in a file of the persistent-data
// folder ("analytics.jsonl" unless told otherwise). Events sent before Initialize are dropped.
class JsonLinesAnalyticsSdk : public IAnalyticsSdk {
 public:
  static constexpr const char* kDefaultFileName = "analytics.jsonl";

  // An empty path means kDefaultFileName in the persistent-data folder, looked up on first write.
  explicit JsonLinesAnalyticsSdk(std::filesystem::path path = {});

  void Initialize() override;
  bool IsInitialized() const override { return initialized_; }
  void NewDesignEvent(const std::string& eventId, const Fields& fields = {}) override;
  std::filesystem::path path() const { return log_.path(); }

 private:
  Nalvex::JsonLinesLog log_;
  bool initialized_ = false;
};
