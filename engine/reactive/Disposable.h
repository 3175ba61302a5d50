#pragma once

#include <functional>
#include <memory>

namespace engine {

class Component;
class CompositeDisposable;

// Ends a subscription (or anything else) once. Copies share the same state, so disposing any
// copy disposes them all. A default-constructed Disposable does nothing.
//
//   model.ItemCount().Subscribe([this](int n) { Show(n); }).AddTo(this);  // ends with `this`
class Disposable {
 public:
  Disposable() = default;
  explicit Disposable(std::function<void()> dispose);

  void Dispose() const;
  bool IsDisposed() const;

  // Disposed when the component is destroyed (at once if it already is).
  const Disposable& AddTo(Component* owner) const;
  const Disposable& AddTo(CompositeDisposable& group) const;

 private:
  struct State {
    std::function<void()> dispose;
    bool disposed = false;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
