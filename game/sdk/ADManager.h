#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/core/SdkSingleton.h"
#include "game/sdk/ADParam.h"
#include "game/sdk/ADResult.h"
#include "game/sdk/IADInterface.h"
#include "game/sdk/INativeMessageReceiver.h"

namespace engine {
class RectTransform;
}

namespace Nalvex {

// Shows the publisher's advertisements and hands each one's answer to whoever asked for it.
// Lives on the kept object "ADManager", which the device side answers with "VideoCallBack".
//
//   ADManager::Instance()->OpenAd("double_mfzs", [](ADResult result, const ADParam&) {
//     if (result == ADResult::Success) PayTheBonus();
//   });
class ADManager : public SdkSingleton<ADManager, IADInterface>, public INativeMessageReceiver {
 public:
  using ResultHandler = std::function<void(ADResult, const ADParam&)>;

  static constexpr double kReadyPollSeconds = 1.0;

  // Opens the ad when it is ready; a handler then waits for its answer, with the game's sound
  // paused meanwhile. Not ready: the handler hears NotReady at once.
  void OpenAd(const std::string& position, ResultHandler handler = nullptr);
  void CloseAd(const std::string& position);
  bool IsAdReady(const std::string& position);
  bool IsAdBeOpenInLevel(const std::string& position, int level);
  // A native ad over a UI rectangle: its size and its offset from the canvas's top-left corner,
  // in screen pixels.
  void OpenYsAd(engine::RectTransform* rect, const std::string& position);
  void OpenYsAd(const std::string& position, int width, int height, int x, int y);
  // Asks once a second whether the ad is ready and then opens it over the rectangle; one pending
  // request per position.
  void OpenYsAdWhenReady(engine::RectTransform* rect, const std::string& position);
  void OpenYsAdWhenReady(const std::string& position, std::function<void()> open);

  struct PixelRect {
    int width, height, x, y;
  };
  // The rectangle measured against its root canvas and scaled to screen pixels, truncated.
  static PixelRect MeasureOnScreen(const engine::RectTransform& rect);

  // The device's answer: "positionName#result#ecpm#sid#agentName#openType".
  void VideoCallBack(const std::string& text);
  bool OnNativeMessage(const std::string& method, const std::string& text) override;

  bool HasResultHandler(const std::string& position) const { return callbacks_.count(position) > 0; }
  bool HasPendingNativeAd(const std::string& position) const;

 private:
  void AddCallBackFun(const std::string& position, ResultHandler handler);
  void PauseAudioForAd();
  void RestoreAudioAfterAd();
  engine::Routine OpenWhenReady(std::string position, std::function<void()> open);

  std::map<std::string, std::vector<ResultHandler>> callbacks_;
  std::map<std::string, engine::RoutineHandle> pendingNativeAds_;
  bool audioPausedBeforeAds_ = false;
};

}  // namespace Nalvex
