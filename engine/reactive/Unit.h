#pragma once

namespace engine {

// The value of a notification that carries nothing ("it happened").
struct Unit {
  friend bool operator==(Unit, Unit) { return true; }
};

}  // namespace engine
