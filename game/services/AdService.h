#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/reactive/Disposable.h"

// The game's own full-screen advertisement policy: a one-shot permission per in-game scene, a
// quiet period after the game starts, a minimum interval and a random rate. No advertisement
// network is attached here; the show operations run the policy, mute or restore the game's
// audio around the advertisement and report their outcomes, but display nothing. The
// advertisements the player sees are asked of the publisher SDK by the in-game screens.
// Owned by the game manager; reached through Service::Ad() at the point of use.
class AdService {
 public:
  using Action = std::function<void()>;

  // Armed at every in-game scene start; consumed by CanShowFullScreenAd.
  bool ShouldShowFullScreenAd = false;

  // The policy; consumes the permission whatever the answer.
  bool CanShowFullScreenAd();
  // Hands an allowed request on; otherwise (or with ads removed by the debug switch) calls
  // `callback` at once.
  void ShowFullScreenAd(const Action& callback);
  // Prepares the muting for when an advertisement starts; with no network nothing starts, so
  // neither action is called.
  void ShowFullScreenAd(const Action& onSuccess, const Action& onFailed);
  void HideFullScreenAd() {}
  // With the debug switch on, succeeds at once; otherwise no video starts and only the
  // time-out runs, which restores the audio. `onFailed` is never called.
  void ShowRewardVideoAd(const Action& onSuccess, const Action& onFailed);

  // The bottom banner and the rectangle show nothing; `failedCB` is never called.
  void ShowBannerBottom(const Action& /*failedCB*/) {}
  void HideBannerBottom() {}
  void ShowRectangleBanner() {}
  void HideRectangleBanner() {}
  void LoadAdOnBoot() {}
  void OnApplicationPause(bool /*pauseStatus*/) {}

  // The Android unit identifier of the first sdk_ids row with that keyword, or "".
  std::string GetSdkId(const std::string& key) const;

  // What runs when a full-screen advertisement starts; kept for a network to call.
  const Action& PendingAdStartAction() const { return _onAdStarted; }

 private:
  // Shared with the pending timer, which may outlive the service when the caches are rebuilt.
  std::shared_ptr<engine::Disposable> _timeoutDisposable = std::make_shared<engine::Disposable>();
  Action _onAdStarted;
};
