#pragma once

#include <string_view>

namespace engine {

// Where one layer of an animator is: which state, and how far it has played. The normalised
// time is 0 at the start and 1 after one play-through; it goes on growing past 1 (a looping
// state's loop count is its whole part, a finished state holds its last frame).
struct AnimatorStateInfo {
  int fullPathHash = 0;   // hash of "<layer name>.<state name>"
  int shortNameHash = 0;  // hash of the state name
  float normalizedTime = 0;
  float length = 0;  // seconds of one play-through
  float speed = 1;
  bool loop = false;

  bool valid() const { return shortNameHash != 0; }
  // True for the state's own name or its full path ("Base Layer.Show").
  bool IsName(std::string_view name) const;
};

}  // namespace engine
