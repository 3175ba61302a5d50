#include "engine/input/Keyboard.h"

#include <utility>

namespace engine {

void Keyboard::FeedKey(KeyCode key, bool pressed) {
  if (key == KeyCode::None || key == KeyCode::Count) return;
  queue_.push_back({key, pressed});
}

void Keyboard::FeedText(std::string utf8) { pendingText_ += utf8; }

void Keyboard::Update() {
  down_.reset();
  up_.reset();
  for (const Event& event : queue_) {
    const size_t index = Index(event.key);
    if (held_.test(index) == event.pressed) continue;  // key repeat, or a release we never saw pressed
    held_.set(index, event.pressed);
    (event.pressed ? down_ : up_).set(index);
  }
  queue_.clear();
  typedText_ = std::exchange(pendingText_, {});
}

void Keyboard::Reset() { *this = Keyboard(); }

}  // namespace engine
