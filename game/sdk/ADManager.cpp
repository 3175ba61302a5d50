/*
 * Opens advertisements through the platform interface and routes each answer to the handlers
 * waiting under its position name. OpenAd checks readiness, stores the handler, pauses the sound
 * and opens the ad; the answer comes back through OnNativeMessage to VideoCallBack, which restores
 * the sound and runs the handlers. Native ads take another path: a routine polls until the ad is
 * ready, then opens it, usually over a measured UI rectangle. callbacks_ also tells the audio code
 * whether an ad is still in flight, so the order of changes to it matters.
 */
#include "game/sdk/ADManager.h"

#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/sdk/ADAndroid.h"
#include "game/util/ZorvDebug.h"

namespace Nalvex {

namespace {

// Climbs from the rectangle's own object to the top and keeps the last canvas met, so nested
// canvases give way to the outermost one. Null when there is no canvas on the way.
const engine::Canvas* RootCanvasOf(const engine::RectTransform& rect) {
  const engine::Canvas* root = nullptr;
  for (const engine::GameObject* object = rect.gameObject(); object; object = object->parent()) {
    if (const auto* canvas = object->GetComponent<engine::Canvas>()) root = canvas;
  }
  return root;
}

// The device part is made by class name when the manager is first used.
const bool kPlatformRegistered = (ADAndroid::Register(), true);
}  // namespace

void ADManager::OpenAd(const std::string& position, ResultHandler handler) {
  ZorvDebug::Log("ADManger OpenAd : " + position);
  // A missing platform interface counts as not ready, so the handler still gets an answer.
  if (!IsAdReady(position)) {
    if (handler) handler(ADResult::NotReady, ADParam());
    return;
  }
  // Stored before the ad opens, so that an answer arriving during the open call already finds its
  // handler. Without a handler the sound is not paused and no entry is made.
  if (handler) AddCallBackFun(position, std::move(handler));
  if (mInterface) mInterface->OpenAd(position);
}

void ADManager::CloseAd(const std::string& position) {
  ZorvDebug::Log("ADManger CloseAd : " + position);
  // Ends a request that is still polling; otherwise the ad would open after it had been closed.
  const auto pending = pendingNativeAds_.find(position);
  if (pending != pendingNativeAds_.end()) {
    StopRoutine(pending->second);
    pendingNativeAds_.erase(pending);
  }
  if (mInterface) mInterface->CloseAd(position);
}

bool ADManager::IsAdReady(const std::string& position) { return mInterface && mInterface->IsAdReady(position); }

bool ADManager::IsAdBeOpenInLevel(const std::string& position, int level) {
  return mInterface && mInterface->IsAdBeOpenInLevel(position, level);
}

void ADManager::OpenYsAd(engine::RectTransform* rect, const std::string& position) {
  if (!rect) return;
  const PixelRect pixels = MeasureOnScreen(*rect);
  OpenYsAd(position, pixels.width, pixels.height, pixels.x, pixels.y);
}

void ADManager::OpenYsAdWhenReady(engine::RectTransform* rect, const std::string& position) {
  engine::Ref<engine::RectTransform> target = rect;
  // The rectangle is measured when the ad opens, not when it is requested, so layout changes
  // during the wait count. A target that is null by then opens nothing.
  OpenYsAdWhenReady(position, [this, target, position] { OpenYsAd(target.get(), position); });
}

// On a 1080 x 1920 screen with canvas scale 2, bounds from (100, 1500) to (400, 1800) are 150 x
// 150 canvas units, 50 from the left and 60 from the top. Scaled back by 2, the result is 300 x
// 300 pixels at x 100, y 120.
ADManager::PixelRect ADManager::MeasureOnScreen(const engine::RectTransform& rect) {
  const glm::vec2 screen = engine::Ui::screenSize();
  const engine::Canvas* canvas = RootCanvasOf(rect);
  const float scale = canvas ? canvas->ScaleFactorFor(screen) : 1.0f;
  // In canvas units first: size, offset from the canvas's left and top edges, canvas size.
  const engine::UiRect bounds = rect.screenBounds();
  const glm::vec2 canvasSize = screen / scale;
  const float w = bounds.width() / scale;
  const float h = bounds.height() / scale;
  const float x = bounds.min.x / scale;
  // Bounds count upward from the bottom edge while the result counts down from the top, hence the
  // subtraction from the screen height.
  const float y = (screen.y - bounds.max.y) / scale;
  const float sx = screen.x / canvasSize.x;
  const float sy = screen.y / canvasSize.y;
  // The small allowance keeps 299.99997 pixels from truncating to 299.
  constexpr float kAllowance = 1e-3f;
  return {static_cast<int>(w * sx + kAllowance), static_cast<int>(h * sy + kAllowance),
          static_cast<int>(x * sx + kAllowance), static_cast<int>(y * sy + kAllowance)};
}

void ADManager::OpenYsAd(const std::string& position, int width, int height, int x, int y) {
  if (mInterface) mInterface->OpenYsAd(position, width, height, x, y);
}

void ADManager::OpenYsAdWhenReady(const std::string& position, std::function<void()> open) {
  if (HasPendingNativeAd(position)) {
    ZorvDebug::Log("Don't open same positionName repeated!");
    return;
  }
  // The routine may finish at once (the ad is ready), so the entry is made before it starts.
  pendingNativeAds_[position] = {};
  auto handle = StartRoutine(OpenWhenReady(position, std::move(open)));
  // A routine that finished at once has already erased its entry. Storing its handle would bring
  // the entry back and block every later request for this position.
  if (handle.IsRunning()) pendingNativeAds_[position] = handle;
}

bool ADManager::HasPendingNativeAd(const std::string& position) const { return pendingNativeAds_.count(position) > 0; }

// Both parameters are taken by value: the routine outlives the call that started it, and
// references could dangle after the first wait.
engine::Routine ADManager::OpenWhenReady(std::string position, std::function<void()> open) {
  while (!IsAdReady(position)) co_await engine::Wait::Seconds(kReadyPollSeconds);
  ZorvDebug::Log("ExecuteWhenAdReady callback");
  // Erased before the callback, so that open may request the same position again without being
  // refused as a repeat.
  pendingNativeAds_.erase(position);
  if (open) open();
}

void ADManager::VideoCallBack(const std::string& text) {
  const ADParam param = ADParam::FromAnswer(text);
  const std::string position = param.GetPositionName();
  const ADResult result = param.GetResult();
  const auto entry = callbacks_.find(position);
  // An answer nobody waits for ends here and leaves the sound as it is.
  if (entry == callbacks_.end()) return;
  // Taken out first: a handler may open the next ad of the same position.
  std::vector<ResultHandler> handlers = std::move(entry->second);
  // Has to come before RestoreAudioAfterAd, which acts only once callbacks_ is empty. The handlers
  // run last, so one that opens another ad pauses the sound from its restored state.
  callbacks_.erase(entry);
  RestoreAudioAfterAd();
  for (const auto& handler : handlers) handler(result, param);
}

bool ADManager::OnNativeMessage(const std::string& method, const std::string& text) {
  if (method != "VideoCallBack") return false;
  VideoCallBack(text);
  return true;
}

void ADManager::AddCallBackFun(const std::string& position, ResultHandler handler) {
  if (!handler) {
    ZorvDebug::LogError("AddCallBackFun callBackFun is null !");
    return;
  }
  // Must precede the push_back below: an empty callbacks_ is how PauseAudioForAd recognises the
  // first ad in flight.
  PauseAudioForAd();
  callbacks_[position].push_back(std::move(handler));
}

void ADManager::PauseAudioForAd() {
  // Only the first ad in flight remembers the game's own pause state; the last answer restores it.
  if (callbacks_.empty()) audioPausedBeforeAds_ = engine::AudioListener::pause();
  engine::AudioListener::SetPause(true);
}

// With ads at two positions waiting, the first answer leaves the sound paused and the second
// restores it. A game that was already paused before the ads stays paused.
void ADManager::RestoreAudioAfterAd() {
  if (callbacks_.empty()) engine::AudioListener::SetPause(audioPausedBeforeAds_);
}

}  // namespace Nalvex
