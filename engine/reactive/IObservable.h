#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Time.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/Observer.h"
#include "engine/reactive/Unit.h"

namespace engine {

// A stream of values one can subscribe to: subjects, reactive properties, message channels,
// the runtime's frame and timer streams (Observable.h), and what operators make of them.
//
//   button.OnClick().ThrottleFirst(0.5).Subscribe([this](Unit) { Open(); }).AddTo(this);
//   hp.AsObservable().Where([](int v) { return v <= 0; }).First().Subscribe([this](int) { Die(); });
//
// Operators return new streams and subscribe to their source when they are subscribed.
template <class T>
class IObservable {
 public:
  using SubscribeFunction = std::function<Disposable(Observer<T>)>;

  IObservable() = default;  // a stream that never emits
  explicit IObservable(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}

  Disposable Subscribe(Observer<T> observer) const {
    return subscribe_ ? subscribe_(std::move(observer)) : Disposable();
  }
  Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) const {
    return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted)});
  }

  IObservable<T> Where(std::function<bool(const T&)> predicate) const {
    const IObservable source = *this;
    return IObservable([source, predicate](Observer<T> down) {
      return source.Subscribe(Observer<T>{[down, predicate](const T& value) {
                                            if (predicate(value)) down.Next(value);
                                          },
                                          down.onCompleted});
    });
  }

  template <class F, class R = std::decay_t<std::invoke_result_t<F&, const T&>>>
  IObservable<R> Select(F selector) const {
    const IObservable source = *this;
    return IObservable<R>([source, selector](Observer<R> down) {
      return source.Subscribe(
          Observer<T>{[down, selector](const T& value) mutable { down.Next(selector(value)); }, down.onCompleted});
    });
  }

  IObservable<Unit> AsUnitObservable() const {
    return Select([](const T&) { return Unit{}; });
  }

  IObservable<T> Skip(int count) const {
    const IObservable source = *this;
    return IObservable([source, count](Observer<T> down) {
      auto skipped = std::make_shared<int>(0);
      return source.Subscribe(Observer<T>{[down, skipped, count](const T& value) {
                                            if (*skipped < count) {
                                              ++*skipped;
                                              return;
                                            }
                                            down.Next(value);
                                          },
                                          down.onCompleted});
    });
  }

  // The first `count` values, then the end of the stream (and the source subscription ends).
  IObservable<T> Take(int count) const {
    const IObservable source = *this;
    return IObservable([source, count](Observer<T> down) {
      struct State {
        int remaining = 0;
        bool done = false;
        Disposable upstream;
      };
      auto state = std::make_shared<State>();
      state->remaining = count;
      if (count <= 0) {
        down.Completed();
        return Disposable();
      }
      state->upstream = source.Subscribe(Observer<T>{[down, state](const T& value) {
                                                       if (state->done) return;
                                                       if (--state->remaining == 0) state->done = true;
                                                       down.Next(value);
                                                       if (!state->done) return;
                                                       down.Completed();
                                                       state->upstream.Dispose();
                                                     },
                                                     [down, state] {
                                                       if (state->done) return;
                                                       state->done = true;
                                                       down.Completed();
                                                     }});
      // The source may have emitted while subscribing (a reactive property's current value).
      if (state->done) state->upstream.Dispose();
      return Disposable([state] {
        state->done = true;
        state->upstream.Dispose();
      });
    });
  }

  IObservable<T> First() const { return Take(1); }

  // Lets a value through, then ignores values for `seconds` of unscaled time, so a double tap
  // opens one dialog, also while the game is paused (time scale 0).
  IObservable<T> ThrottleFirst(double seconds) const {
    const IObservable source = *this;
    return IObservable([source, seconds](Observer<T> down) {
      auto openAt = std::make_shared<double>(-std::numeric_limits<double>::infinity());
      return source.Subscribe(Observer<T>{[down, openAt, seconds](const T& value) {
                                            const double now = Time::unscaledTimeAsDouble();
                                            if (now < *openAt) return;
                                            *openAt = now + seconds;
                                            down.Next(value);
                                          },
                                          down.onCompleted});
    });
  }

 private:
  SubscribeFunction subscribe_;
};

}  // namespace engine
