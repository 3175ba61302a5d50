#pragma once

#include <cstdint>

// The kinds of skin; a stored number outside these names keeps its value.
enum class SkinType : int32_t { None = 0, Normal = 1, Item = 2, Special = 3 };
