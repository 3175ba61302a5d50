#pragma once

#include <bitset>
#include <string>
#include <vector>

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

  bool isPressed(KeyCode key) const { return held_.test(Index(key)); }
  bool wasPressedThisFrame(KeyCode key) const { return down_.test(Index(key)); }
  bool wasReleasedThisFrame(KeyCode key) const { return up_.test(Index(key)); }
  bool anyKeyPressed() const { return held_.any(); }
  // Text typed since the previous frame.
  const std::string& typedText() const { return typedText_; }

 private:
  using KeySet = std::bitset<static_cast<size_t>(KeyCode::Count)>;
  struct Event {
    KeyCode key;
    bool pressed;
  };
  static size_t Index(KeyCode key) { return static_cast<size_t>(key); }

  std::vector<Event> queue_;
  std::string pendingText_;
  std::string typedText_;
  KeySet held_;
  KeySet down_;
  KeySet up_;
};

}  // namespace engine
