#include "engine/reactive/Observable.h"

#include <memory>
#include <utility>

#include "engine/core/ExceptionReport.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr double kTimeEpsilon = 1e-9;

// A subscription that is a frame hook of one runtime; disposing removes the hook, also from
// inside the hook itself, and does nothing once that runtime is gone.
struct HookSubscription {
  Runtime* runtime = nullptr;
  std::weak_ptr<const bool> runtimeAlive;
  FrameHookId hook = 0;
  bool ended = false;

  void End() {
    if (ended) return;
    ended = true;
    if (!runtimeAlive.expired()) runtime->RemoveFrameHook(hook);
  }
};

// Subscribes `tick` (given the subscription, to end itself) to a phase of the current runtime.
template <class Tick>
Disposable SubscribeToPhase(FramePhase phase, const char* streamName, Tick tick) {
  Runtime* runtime = Runtime::CurrentOrNull();
  if (!runtime) {
    Log::Error(std::string(streamName) + ": no engine runtime is running; nothing will be emitted");
    return Disposable();
  }
  auto subscription = std::make_shared<HookSubscription>();
  subscription->runtime = runtime;
  subscription->runtimeAlive = runtime->aliveToken();
  // The hook holds the subscription: like any subscription it lasts until disposed (or until
  // its runtime ends), whether or not the caller keeps the Disposable.
  subscription->hook = runtime->AddFrameHook(phase, [subscription, tick, streamName]() mutable {
    if (subscription->ended) return;
    ExceptionReport::Guard([streamName] { return std::string(streamName) + " subscription"; },
                           [&] { tick(*subscription); });
  });
  return Disposable([subscription] { subscription->End(); });
}

double Now(bool unscaled) {
  const Runtime* runtime = Runtime::CurrentOrNull();
  if (!runtime) return 0;
  return unscaled ? runtime->clock().unscaledTime() : runtime->clock().frameTime();
}

IObservable<int64_t> Counting(FramePhase phase, const char* name) {
  return IObservable<int64_t>([phase, name](Observer<int64_t> observer) {
    auto count = std::make_shared<int64_t>(0);
    return SubscribeToPhase(phase, name, [observer, count](HookSubscription&) { observer.Next((*count)++); });
  });
}

}  // namespace

IObservable<int64_t> Observable::EveryUpdate() { return Counting(FramePhase::EveryUpdate, "EveryUpdate"); }

IObservable<int64_t> Observable::EveryFixedUpdate() {
  return Counting(FramePhase::EveryFixedUpdate, "EveryFixedUpdate");
}

IObservable<int64_t> Observable::Timer(double seconds, bool ignoreTimeScale) {
  return IObservable<int64_t>([seconds, ignoreTimeScale](Observer<int64_t> observer) {
    const double due = Now(ignoreTimeScale) + seconds;
    const int64_t startFrame = Time::frameCount();
    return SubscribeToPhase(FramePhase::AfterRoutines, "Timer",
                            [observer, due, startFrame, ignoreTimeScale](HookSubscription& self) {
                              if (Time::frameCount() <= startFrame) return;
                              if (Now(ignoreTimeScale) + kTimeEpsilon < due) return;
                              self.End();
                              observer.Next(0);
                              observer.Completed();
                            });
  });
}

IObservable<int64_t> Observable::Interval(double seconds, bool ignoreTimeScale) {
  return IObservable<int64_t>([seconds, ignoreTimeScale](Observer<int64_t> observer) {
    struct State {
      double nextDue;
      int64_t startFrame;
      int64_t count = 0;
    };
    auto state = std::make_shared<State>(State{Now(ignoreTimeScale) + seconds, Time::frameCount()});
    return SubscribeToPhase(FramePhase::AfterRoutines, "Interval",
                            [observer, state, seconds, ignoreTimeScale](HookSubscription&) {
                              if (Time::frameCount() <= state->startFrame) return;
                              const double now = Now(ignoreTimeScale) + kTimeEpsilon;
                              if (now < state->nextDue) return;
                              // After a long pause the missed ticks are dropped, not replayed.
                              do {
                                state->nextDue += seconds > 0 ? seconds : 0;
                              } while (seconds > 0 && state->nextDue <= now);
                              observer.Next(state->count++);
                            });
  });
}

}  // namespace engine
