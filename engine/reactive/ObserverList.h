#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ExceptionReport.h"
#include "engine/reactive/Observer.h"

namespace engine {

// The subscribers of one source. Delivery is synchronous and in subscription order; an observer
// added during a delivery first gets the next value, one removed during it gets nothing more.
// An exception escaping an observer is logged once and the others still get the value.
template <class T>
class ObserverList {
 public:
  using Id = uint64_t;

  Id Add(Observer<T> observer) {
    if (completed_) {
      observer.Completed();
      return 0;
    }
    const Id id = nextId_++;
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(observer), false}));
    return id;
  }

  void Remove(Id id) {
    for (auto& entry : entries_) {
      if (entry->id == id) entry->removed = true;
    }
    Compact();
  }

  void Next(const T& value) {
    ++depth_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      // Held here too: the observer may subscribe others (moving the vector) or remove itself.
      const std::shared_ptr<Entry> entry = entries_[i];
      if (entry->removed) continue;
      ExceptionReport::Guard("subscription", [&] { entry->observer.Next(value); });
    }
    --depth_;
    Compact();
  }

  void Complete() {
    if (completed_) return;
    completed_ = true;
    ++depth_;
    const auto entries = entries_;
    for (const auto& entry : entries) {
      if (entry->removed) continue;
      entry->removed = true;
      ExceptionReport::Guard("subscription (completed)", [&] { entry->observer.Completed(); });
    }
    --depth_;
    Compact();
  }

  void Clear() {
    for (auto& entry : entries_) entry->removed = true;
    Compact();
  }

  bool completed() const { return completed_; }
  bool HasObservers() const {
    for (const auto& entry : entries_) {
      if (!entry->removed) return true;
    }
    return false;
  }

 private:
  struct Entry {
    Id id;
    Observer<T> observer;
    bool removed;
  };

  void Compact() {
    if (depth_ > 0) return;
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->removed; });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  Id nextId_ = 1;
  int depth_ = 0;
  bool completed_ = false;
};

}  // namespace engine
