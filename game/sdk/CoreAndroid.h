#pragma once

#include "game/sdk/ICoreInterface.h"

namespace Nalvex {

// CoreManager's device part: forwards to the bridge's "getChannel", "openPrivacyPolicy",
// "openUserAgreementByWeb", "isSupportExit", "openExitGame" and "openMoreGame".
class CoreAndroid : public ICoreInterface {
 public:
  static constexpr const char* kClassName = "Nalvex.CoreAndroid";
  static void Register();

  void init() override {}
  std::string GetChannel() override;
  void OpenPrivacyPolicy() override;
  void OpenUserAgreementByWeb() override;
  bool IsSupportExit() override;
  void OpenExitGame() override;
  void OpenMoreGame() override;
};

}  // namespace Nalvex
