#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

// Where the record of each id sits in a list. Records are given ids 1, 2, 3, ...: those go in a
// flat table indexed by id, which a start fills for a hundred thousand records in a fraction of
// what a hash map costs; an id far beyond the count (or below zero) goes in a hash map instead.
class SlotsById {
 public:
  void Clear() {
    dense_.clear();
    sparse_.clear();
    count_ = 0;
  }
  void Reserve(size_t count) { dense_.reserve(count + 1); }

  std::optional<size_t> Find(int32_t id) const {
    if (id >= 0 && static_cast<size_t>(id) < dense_.size() && dense_[static_cast<size_t>(id)] != kNone) {
      return dense_[static_cast<size_t>(id)];
    }
    if (sparse_.empty()) return std::nullopt;
    const auto found = sparse_.find(id);
    if (found == sparse_.end()) return std::nullopt;
    return found->second;
  }

  // Gives `id` the slot `slot` unless it has one: the slot `id` has, and whether it was given.
  std::pair<size_t, bool> TryEmplace(int32_t id, size_t slot) {
    if (const auto existing = Find(id)) return {*existing, false};
    ++count_;
    if (id >= 0 && static_cast<size_t>(id) < DenseLimit()) {
      if (static_cast<size_t>(id) >= dense_.size()) dense_.resize(static_cast<size_t>(id) + 1, kNone);
      dense_[static_cast<size_t>(id)] = slot;
    } else {
      sparse_.emplace(id, slot);
    }
    return {slot, true};
  }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);
  // The flat table never grows past a few times the number of ids it holds.
  size_t DenseLimit() const { return 4096 + 4 * count_; }

  std::vector<size_t> dense_;
  std::unordered_map<int32_t, size_t> sparse_;
  size_t count_ = 0;
};
