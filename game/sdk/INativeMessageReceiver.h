#pragma once

#include <string>

namespace Nalvex {

// A component that takes messages from the device side (see NativeMessageChannel).
class INativeMessageReceiver {
 public:
  virtual ~INativeMessageReceiver() = default;
  // Returns false when it has no method of that name.
  virtual bool OnNativeMessage(const std::string& method, const std::string& text) = 0;
};

}  // namespace Nalvex
