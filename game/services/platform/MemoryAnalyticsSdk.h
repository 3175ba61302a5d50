#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/services/platform/IAnalyticsSdk.h"

// Keeps the events it receives, for tests and for runs that write nothing. Events sent before
// Initialize are dropped, as the device SDK drops them.
class MemoryAnalyticsSdk : public IAnalyticsSdk {
 public:
  struct Event {
    std::string eventId;
    Fields fields;
  };

  static constexpr size_t kMaxEvents = 10000;

  void Initialize() override { initialized_ = true; }
  bool IsInitialized() const override { return initialized_; }
  void NewDesignEvent(const std::string& eventId, const Fields& fields = {}) override;

  const std::vector<Event>& events() const { return events_; }
  int Count(std::string_view eventId) const;
  int dropped() const { return dropped_; }

 private:
  std::vector<Event> events_;
  int dropped_ = 0;
  bool initialized_ = false;
};
