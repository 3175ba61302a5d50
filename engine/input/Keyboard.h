#pragma once

#include <string>

#include "engine/input/ButtonStates.h"
#include "engine/input/KeyCode.h"

namespace engine {

// Key states for this frame, from the front-end's key events and typed text (UTF-8).
// Like the pointer, fed events take effect in the next input update.
class Keyboard {
 public:
  void FeedKey(KeyCode key, bool pressed);
  void FeedText(std::string utf8);
  void Update();
  void Reset();

  bool isPressed(KeyCode key) const { return keys_.isPressed(key); }
  bool wasPressedThisFrame(KeyCode key) const { return keys_.wasPressedThisFrame(key); }
  bool wasReleasedThisFrame(KeyCode key) const { return keys_.wasReleasedThisFrame(key); }
  bool anyKeyPressed() const { return keys_.anyPressed(); }
  // Text typed since the previous frame.
  const std::string& typedText() const { return typedText_; }

 private:
  ButtonStates<KeyCode> keys_;
  std::string pendingText_;
  std::string typedText_;
};

}  // namespace engine
