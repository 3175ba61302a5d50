#pragma once

#include <string>
#include <utility>
#include <vector>

// The analytics SDK the game reports to: design events with optional named values.
class IAnalyticsSdk {
 public:
  using Fields = std::vector<std::pair<std::string, std::string>>;

  virtual ~IAnalyticsSdk() = default;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void NewDesignEvent(const std::string& eventId, const Fields& fields = {}) = 0;
};
