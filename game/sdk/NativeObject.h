#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/sdk/NativeValue.h"

namespace Nalvex {

// A call the device side cannot answer: no method of that name takes those arguments.
class NativeMethodError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Something on the device side that answers calls by method name: the bridge class's static
// methods or the current activity.
class NativeObject {
 public:
  virtual ~NativeObject() = default;
  // Throws NativeMethodError for an unknown method or a wrong argument list.
  virtual NativeValue Call(std::string_view method, const NativeArgs& args) = 0;
};

}  // namespace Nalvex
