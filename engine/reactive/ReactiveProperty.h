#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ExceptionReport.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/ObserverList.h"

namespace engine {

// A value that notifies its subscribers when it changes to a different value (compared with ==).
// A subscription first receives the value held now, unless it skips it.
//
//   engine::ReactiveProperty<int> _itemCount{0};
//   _itemCount.Subscribe([this](int n) { Resize(n); }).AddTo(this);   // gets 0 at once
//   _itemCount.SkipLatestValueOnSubscribe().Subscribe(...);            // only later changes
//   _itemCount.SetValue(3);                                            // notifies
//   _itemCount.SetValue(3);                                            // same value: nothing
template <class T>
class ReactiveProperty {
 public:
  ReactiveProperty() : ReactiveProperty(T{}) {}
  explicit ReactiveProperty(T initial) : state_(std::make_shared<State>(std::move(initial))) {}
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;
  ReactiveProperty(ReactiveProperty&&) noexcept = default;
  ReactiveProperty& operator=(ReactiveProperty&&) noexcept = default;

  const T& Value() const { return state_->value; }
  void SetValue(const T& value) {
    if (state_->value == value) return;
    SetValueAndForceNotify(value);
  }
  void SetValueAndForceNotify(const T& value) {
    state_->value = value;
    // A copy: an observer may set the value again while this one is being delivered.
    const T delivered = state_->value;
    state_->observers.Next(delivered);
  }

  IObservable<T> AsObservable() const { return Observe(true); }
  IObservable<T> SkipLatestValueOnSubscribe() const { return Observe(false); }
  Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) const {
    return AsObservable().Subscribe(std::move(onNext), std::move(onCompleted));
  }
  bool HasObservers() const { return state_->observers.HasObservers(); }
  // Ends the stream: subscribers get OnCompleted and no more values.
  void Dispose() const { state_->observers.Complete(); }

 private:
  struct State {
    explicit State(T initial) : value(std::move(initial)) {}
    T value;
    ObserverList<T> observers;
  };

  IObservable<T> Observe(bool withCurrent) const {
    std::weak_ptr<State> weak = state_;
    return IObservable<T>([weak, withCurrent](Observer<T> observer) {
      auto state = weak.lock();
      if (!state) {
        observer.Completed();
        return Disposable();
      }
      if (withCurrent && !state->observers.completed()) {
        const T current = state->value;
        ExceptionReport::Guard("subscription", [&] { observer.Next(current); });
      }
      const auto id = state->observers.Add(std::move(observer));
      return Disposable([weak, id] {
        if (auto s = weak.lock()) s->observers.Remove(id);
      });
    });
  }

  std::shared_ptr<State> state_;
};

}  // namespace engine
