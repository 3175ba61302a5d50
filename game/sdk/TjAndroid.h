#pragma once

#include "game/sdk/ITjInterface.h"

namespace Nalvex {

// TjManager's device part: forwards to the bridge's "TJCustomEvent", "startLevel", "finishLevel"
// and "failLevel".
class TjAndroid : public ITjInterface {
 public:
  static constexpr const char* kClassName = "Nalvex.TjAndroid";
  static void Register();

  void init() override {}
  void TJCustomEvent(const std::string& eventId) override;
  void TJCustomEvent(const std::string& eventId, const NativeMap& attributes) override;
  void StartLevel(const std::string& level) override;
  void FinishLevel(const std::string& level, const std::string& score) override;
  void FailLevel(const std::string& level, const std::string& score) override;
};

}  // namespace Nalvex
