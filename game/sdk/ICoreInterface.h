#pragma once

#include <string>

namespace Nalvex {

// The device part of CoreManager: the channel, the publisher's pages and its exit dialog.
class ICoreInterface {
 public:
  virtual ~ICoreInterface() = default;
  virtual void init() = 0;
  virtual std::string GetChannel() = 0;
  virtual void OpenPrivacyPolicy() = 0;
  virtual void OpenUserAgreementByWeb() = 0;
  virtual bool IsSupportExit() = 0;
  virtual void OpenExitGame() = 0;
  virtual void OpenMoreGame() = 0;
};

}  // namespace Nalvex
