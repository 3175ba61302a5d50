/*
 * Stores design events in a bounded list, counting those that arrive before Initialize instead of
 * storing them. At 10000 events the oldest 2500 go at once, so Count covers only what remains.
 */
#include "game/services/platform/MemoryAnalyticsSdk.h"

#include <algorithm>

void MemoryAnalyticsSdk::NewDesignEvent(const std::string& eventId, const Fields& fields) {
  if (!initialized_) {
    ++dropped_;
    return;
  }
  // A long run keeps the newest events only.
  if (events_.size() >= kMaxEvents) events_.erase(events_.begin(), events_.begin() + kMaxEvents / 4);
  events_.push_back({eventId, fields});
}

int MemoryAnalyticsSdk::Count(std::string_view eventId) const {
  return static_cast<int>(
      std::count_if(events_.begin(), events_.end(), [eventId](const Event& e) { return e.eventId == eventId; }));
}
