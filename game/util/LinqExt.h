#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/platform/Random.h"

// Sequence helpers used wherever the game picks or groups master rows.
class LinqExt {
 public:
  // A uniformly chosen element (engine Random), or the element type's default (null for
  // pointers) when the sequence is empty.
  template <std::ranges::forward_range Range>
  static std::ranges::range_value_t<Range> RandomAt(const Range& ie) {
    return RandomAtOrNone(ie).value_or(std::ranges::range_value_t<Range>{});
  }
  // The same, with "none" kept apart from a default-valued element.
  template <std::ranges::forward_range Range>
  static std::optional<std::ranges::range_value_t<Range>> RandomAtOrNone(const Range& ie) {
    int count = 0;
    for (auto it = std::ranges::begin(ie); it != std::ranges::end(ie); ++it) ++count;
    if (count == 0) return std::nullopt;
    auto it = std::ranges::begin(ie);
    std::ranges::advance(it, engine::Random::Range(0, count));
    return *it;
  }

  // Consecutive groups of `Size` elements in order; the last holds the remainder.
  template <std::ranges::input_range Range>
  static auto Chunks(const Range& List, int Size) {
    using T = std::ranges::range_value_t<Range>;
    if (Size <= 0) throw std::invalid_argument("LinqExt::Chunks: the group size must be positive");
    std::vector<std::vector<T>> groups;
    for (const auto& item : List) {
      if (groups.empty() || groups.back().size() == static_cast<std::size_t>(Size)) {
        groups.emplace_back();
        groups.back().reserve(static_cast<std::size_t>(Size));
      }
      groups.back().push_back(item);
    }
    return groups;
  }
};
