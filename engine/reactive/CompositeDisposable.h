#pragma once

#include <vector>

#include "engine/reactive/Disposable.h"

namespace engine {

// A group of disposables ended together. Once the group is disposed, anything added to it is
// disposed at once. Dropping the group disposes it too, so callbacks into a destroyed owner
// cannot outlive the owner's member group.
class CompositeDisposable {
 public:
  CompositeDisposable() = default;
  ~CompositeDisposable() { Dispose(); }
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;

  void Add(const Disposable& item);
  // Disposes everything held now; the group stays usable.
  void Clear();
  // Disposes everything and every later addition.
  void Dispose();
  bool IsDisposed() const { return disposed_; }
  size_t count() const { return items_.size(); }

 private:
  std::vector<Disposable> items_;
  bool disposed_ = false;
};

}  // namespace engine
