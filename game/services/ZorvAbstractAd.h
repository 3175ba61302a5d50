#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

// The base of one advertisement unit of an advertisement network: what a network's unit
// reports and the three things the game asks of it. No network is attached in this build, so
// nothing derives from it yet. A unit lets go of its advertisement when it is destroyed.
class ZorvAbstractAd : public engine::Component {
 public:
  using Action = std::function<void()>;

  std::string AdUnitId;
  Action OnLoaded;
  Action OnFailedToLoad;
  Action WillShow;
  Action OnVideoAdSucceeded;
  Action OnVideoAdClosed;
  Action OnFailed;
  Action OnClosed;
  bool IsValid = false;
  bool IsShow = false;

  virtual bool Show() = 0;
  virtual void Hide() = 0;
  virtual void DisposeAd() = 0;
  void OnApplicationPause(bool /*pauseStatus*/) override {}
  virtual bool IsMasterEnabled() { return true; }

 protected:
  void OnDestroy() override { DisposeAd(); }
};
