/*
 * Holds key and text events back until the next Update, so typed text is visible for exactly one
 * frame.
 */
#include "engine/input/Keyboard.h"

#include <utility>

namespace engine {

void Keyboard::FeedKey(KeyCode key, bool pressed) {
  if (key == KeyCode::None || key == KeyCode::Count) return;
  keys_.Feed(key, pressed);
}

void Keyboard::FeedText(std::string utf8) { pendingText_ += utf8; }

void Keyboard::Update() {
  keys_.Update();
  typedText_ = std::exchange(pendingText_, {});
}

void Keyboard::Reset() { *this = Keyboard(); }

}  // namespace engine
