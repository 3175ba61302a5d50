#pragma once

#include <utility>

#include "game/data/ICacheAccessObservable.h"

// Holds one cached player record and marks itself touched on every read or write of it.
template <typename T>
class EntityObserver : public ICacheAccessObservable {
 public:
  EntityObserver() = default;
  explicit EntityObserver(T value) : value_(std::move(value)) {}

  T& Value() {
    accessedAfterSave_ = true;
    return value_;
  }
  void SetValue(T value) {
    accessedAfterSave_ = true;
    value_ = std::move(value);
  }

  bool AccessedAfterSave() const override { return accessedAfterSave_; }
  void SetAccessedAfterSave(bool accessed) override { accessedAfterSave_ = accessed; }
  void ResetAccess() override { accessedAfterSave_ = false; }

 private:
  T value_{};
  bool accessedAfterSave_ = false;
};
