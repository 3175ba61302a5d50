#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A JSON value nested `depth` arrays deep around `inner`: "[[[inner]]]" for depth 3. Tens of
// thousands of levels are what overflowed the stack of every reader before depth was limited.
inline std::string NestedArrays(std::size_t depth, std::string_view inner = "") {
  return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

// Deep enough to overflow the stack of anything that walks a value recursively.
constexpr std::size_t kHostileDepth = 100000;
