#pragma once

#include <cstddef>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <vector>

// Sequence helpers used wherever the game picks or groups master rows.
class LinqExt {
 public:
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
