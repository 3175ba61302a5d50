#pragma once

#include "game/sdk/IADInterface.h"

namespace Nalvex {

// ADManager's device part: forwards to the bridge's "openAd", "openYsAd", "closeAd", "isAdReady"
// and "isAdBeOpenInLevel".
class ADAndroid : public IADInterface {
 public:
  static constexpr const char* kClassName = "Nalvex.ADAndroid";
  static void Register();

  void init() override {}
  void OpenAd(const std::string& position) override;
  void OpenYsAd(const std::string& position, int width, int height, int x, int y) override;
  void CloseAd(const std::string& position) override;
  bool IsAdReady(const std::string& position) override;
  bool IsAdBeOpenInLevel(const std::string& position, int level) override;
};

}  // namespace Nalvex
