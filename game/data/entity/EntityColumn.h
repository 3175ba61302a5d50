#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "game/data/SkinType.h"

// Binds one table column to the entity field that holds it. The field's type decides how a
// cell is read: integers (32-bit, widened for 64-bit fields, taken by value for enumerations)
// must be INTEGER cells, texts TEXT or NULL, floats any number, and bools flags.
template <typename T>
struct EntityColumn {
  using Field = std::variant<int32_t T::*, int64_t T::*, float T::*, bool T::*, std::string T::*, SkinType T::*>;

  const char* Name;
  Field Member;
};

template <typename T>
using EntityColumns = std::vector<EntityColumn<T>>;
