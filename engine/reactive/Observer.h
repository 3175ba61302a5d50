#pragma once

#include <functional>

namespace engine {

// What a subscription receives: each value, then possibly the end of the stream.
template <class T>
struct Observer {
  std::function<void(const T&)> onNext;
  std::function<void()> onCompleted;

  void Next(const T& value) const {
    if (onNext) onNext(value);
  }
  void Completed() const {
    if (onCompleted) onCompleted();
  }
};

}  // namespace engine
