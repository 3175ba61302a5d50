/*
 * Ends a group of disposables together, dropping already disposed ones on each Add so the list
 * does not keep growing.
 */
#include "engine/reactive/CompositeDisposable.h"

#include <utility>

namespace engine {

void CompositeDisposable::Add(const Disposable& item) {
  if (disposed_) {
    item.Dispose();
    return;
  }
  std::erase_if(items_, [](const Disposable& d) { return d.IsDisposed(); });
  items_.push_back(item);
}

void CompositeDisposable::Clear() {
  // Emptied before disposing, so an item that calls back into the group does not change the list
  // being walked.
  auto items = std::move(items_);
  items_.clear();
  for (const Disposable& item : items) item.Dispose();
}

void CompositeDisposable::Dispose() {
  // Set first, so anything added during Clear is disposed at once.
  disposed_ = true;
  Clear();
}

}  // namespace engine
