#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/reactive/Disposable.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/ObserverList.h"
#include "engine/reactive/Unit.h"

namespace engine {

// A source the owner pushes values into; subscribers get them synchronously.
//
//   engine::Subject<engine::Unit> _onHide;
//   _onHide.OnNext();                     // notify (Unit needs no value)
//   _onHide.AsObservable().Subscribe(...);
//
// Subscriptions made through AsObservable() stay safe after the subject is gone (they end).
template <class T>
class Subject {
 public:
  Subject() : observers_(std::make_shared<ObserverList<T>>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;
  Subject(Subject&&) noexcept = default;
  Subject& operator=(Subject&&) noexcept = default;

  void OnNext(const T& value = T{}) const { observers_->Next(value); }
  // Ends the stream: subscribers get OnCompleted once, later subscribers at once.
  void OnCompleted() const { observers_->Complete(); }
  // Drops every subscriber without notifying them.
  void Dispose() const { observers_->Clear(); }
  bool HasObservers() const { return observers_->HasObservers(); }

  IObservable<T> AsObservable() const {
    std::weak_ptr<ObserverList<T>> weak = observers_;
    return IObservable<T>([weak](Observer<T> observer) {
      auto observers = weak.lock();
      if (!observers) {
        observer.Completed();
        return Disposable();
      }
      const auto id = observers->Add(std::move(observer));
      return Disposable([weak, id] {
        if (auto list = weak.lock()) list->Remove(id);
      });
    });
  }

  Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) const {
    return AsObservable().Subscribe(std::move(onNext), std::move(onCompleted));
  }

 private:
  std::shared_ptr<ObserverList<T>> observers_;
};

}  // namespace engine
