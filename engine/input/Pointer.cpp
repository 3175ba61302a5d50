/*
 * Queues events and replays them in order at each Update, comparing the end position with the one
 * before to get the movement.
 */
#include "engine/input/Pointer.h"

namespace engine {

void Pointer::Feed(glm::vec2 position, bool pressed) { queue_.push_back({position, pressed}); }

void Pointer::Update() {
  const glm::vec2 previous = position_;
  pressedThisFrame_ = false;
  releasedThisFrame_ = false;
  transitions_.clear();
  for (const Event& event : queue_) {
    position_ = event.position;
    // A pure move, or a repeated state, is no transition.
    if (event.pressed == pressed_) continue;
    pressed_ = event.pressed;
    (pressed_ ? pressedThisFrame_ : releasedThisFrame_) = true;
    transitions_.push_back({event.position, event.pressed});
  }
  queue_.clear();
  delta_ = position_ - previous;
}

void Pointer::Reset() { *this = Pointer(); }

}  // namespace engine
