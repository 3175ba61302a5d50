#pragma once

#include <string>

#include "game/sdk/NativeValue.h"

namespace Nalvex {

// The device part of TjManager: statistics events and level reports.
class ITjInterface {
 public:
  virtual ~ITjInterface() = default;
  virtual void init() = 0;
  virtual void TJCustomEvent(const std::string& eventId) = 0;
  virtual void TJCustomEvent(const std::string& eventId, const NativeMap& attributes) = 0;
  virtual void StartLevel(const std::string& level) = 0;
  virtual void FinishLevel(const std::string& level, const std::string& score) = 0;
  virtual void FailLevel(const std::string& level, const std::string& score) = 0;
};

}  // namespace Nalvex
