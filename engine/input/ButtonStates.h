#pragma once

#include <bitset>
#include <cstddef>
#include <vector>

namespace engine {

// Held, pressed-this-frame and released-this-frame states of a device's buttons (keys, pad
// buttons), from press and release events the front-end queues between frames. A press of a
// button already held (key repeat) or a release of one never seen pressed changes nothing.
// `Button` is an enumeration that ends with `Count`.
template <class Button>
class ButtonStates {
 public:
  void Feed(Button button, bool pressed) { queue_.push_back({button, pressed}); }

  // Starts a new frame with the queued events applied, or dropped when `accept` is false.
  void Update(bool accept = true) {
    down_.reset();
    up_.reset();
    for (const Event& event : queue_) {
      const size_t index = Index(event.button);
      if (!accept || held_.test(index) == event.pressed) continue;
      held_.set(index, event.pressed);
      (event.pressed ? down_ : up_).set(index);
    }
    queue_.clear();
  }

  // Lets go of every held button in this frame, as when the device went away.
  void ReleaseAll() {
    up_ |= held_;
    held_.reset();
  }

  bool isPressed(Button button) const { return held_.test(Index(button)); }
  bool wasPressedThisFrame(Button button) const { return down_.test(Index(button)); }
  bool wasReleasedThisFrame(Button button) const { return up_.test(Index(button)); }
  bool anyPressed() const { return held_.any(); }

 private:
  using Set = std::bitset<static_cast<size_t>(Button::Count)>;
  struct Event {
    Button button;
    bool pressed;
  };
  static size_t Index(Button button) { return static_cast<size_t>(button); }

  std::vector<Event> queue_;
  Set held_;
  Set down_;
  Set up_;
};

}  // namespace engine
