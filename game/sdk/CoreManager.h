#pragma once

#include <string>

#include "game/core/SdkSingleton.h"
#include "game/sdk/ICoreInterface.h"

namespace Nalvex {

// The publisher's side of the app itself: the distribution channel, the legal pages, the exit
// dialog and the list of more games.
class CoreManager : public SdkSingleton<CoreManager, ICoreInterface> {
 public:
  std::string GetChannel();
  void OpenPrivacyPolicy();
  void OpenUserAgreementByWeb();
  bool IsSupportExit();
  void OpenExitGame();
  void OpenMoreGame();
};

}  // namespace Nalvex
