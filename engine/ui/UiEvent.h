#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <type_traits>
#include <utility>

#include "engine/reactive/Disposable.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"

namespace engine {

// A UI event (a click, a toggle's new value): plain listeners and reactive subscribers share one
// list and are called in the order they joined. An exception escaping one is logged once and
// the others still run.
//
//   button->onClick.AddListener([this] { Close(); });
//   button->OnClickAsObservable().Subscribe([this](Unit) { Open(); }).AddTo(this);
template <class T = Unit>
class UiEvent {
 public:
  using ListenerId = uint64_t;

  ListenerId AddListener(std::function<void(const T&)> listener) {
    const ListenerId id = nextId_++;
    listeners_.emplace(id, subject_.Subscribe(std::move(listener)));
    return id;
  }
  // For events without a value: a listener that takes nothing.
  ListenerId AddListener(std::function<void()> listener) requires std::is_same_v<T, Unit> {
    return AddListener(std::function<void(const T&)>([listener = std::move(listener)](const T&) { listener(); }));
  }
  void RemoveListener(ListenerId id) {
    if (auto it = listeners_.find(id); it != listeners_.end()) {
      it->second.Dispose();
      listeners_.erase(it);
    }
  }
  // Drops the listeners added with AddListener; reactive subscriptions stay.
  void RemoveAllListeners() {
    for (auto& [id, subscription] : listeners_) subscription.Dispose();
    listeners_.clear();
  }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(const T& value = T{}) const { subject_.OnNext(value); }
  IObservable<T> AsObservable() const { return subject_.AsObservable(); }

 private:
  Subject<T> subject_;
  std::map<ListenerId, Disposable> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace engine
