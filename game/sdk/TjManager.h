#pragma once

#include <string>

#include "game/core/SdkSingleton.h"
#include "game/sdk/ITjInterface.h"

namespace Nalvex {

// Sends the publisher's statistics: custom events and level start, win and loss.
class TjManager : public SdkSingleton<TjManager, ITjInterface> {
 public:
  void TJCustomEvent(const std::string& eventId);
  void TJCustomEvent(const std::string& eventId, const NativeMap& attributes);
  void StartLevel(const std::string& level);
  void FinishLevel(const std::string& level, const std::string& score);
  void FailLevel(const std::string& level, const std::string& score);
};

}  // namespace Nalvex
