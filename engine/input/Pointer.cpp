/*
 * Queues events from several sources and folds them, in the order fed, into one position and one
 * button state per update.
 */
#include "engine/input/Pointer.h"

namespace engine {

void Pointer::Feed(glm::vec2 position, bool pressed) { queue_.push_back({position, Source::Thumb, pressed}); }

void Pointer::FeedHeldBy(Source source, bool pressed) { queue_.push_back({std::nullopt, source, pressed}); }

void Pointer::Update() {
  const glm::vec2 previous = position_;
  pressedThisFrame_ = false;
  releasedThisFrame_ = false;
  transitions_.clear();
  for (const Event& event : queue_) {
    if (event.position) position_ = *event.position;
    const unsigned bit = 1u << static_cast<unsigned>(event.source);
    // With Thumb (bit 0) and SpaceKey (bit 1) held, heldBy_ is 3; releasing SpaceKey leaves 1, so
    // the button stays down and no transition is recorded.
    heldBy_ = event.pressed ? (heldBy_ | bit) : (heldBy_ & ~bit);
    if ((heldBy_ != 0) == pressed_) continue;
    pressed_ = heldBy_ != 0;
    (pressed_ ? pressedThisFrame_ : releasedThisFrame_) = true;
    transitions_.push_back({position_, pressed_});
  }
  queue_.clear();
  delta_ = position_ - previous;
}

void Pointer::Reset() { *this = Pointer(); }

}  // namespace engine
