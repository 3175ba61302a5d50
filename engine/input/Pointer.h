#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// The primary pointer: the mouse with its left button, or the first finger of a touch screen
// (the front-end reports that finger as the mouse). Positions are screen pixels from the bottom
// left, y up, the same space as the camera's screen points.
//
// Fed events queue up and take effect in the next input update, so a press and a release fed
// between two frames still show as "down this frame" and "up this frame" in that one frame.
//
// On the desktop other controls press it too (the Space key, the gamepad's A button): the button
// is held while any of its sources holds it, wherever the pointer is.
class Pointer {
 public:
  // What holds the button down.
  enum class Source { Thumb, SpaceKey, GamepadSouth, Count };

  struct Transition {
    glm::vec2 position{0.0f};
    bool pressed = false;
  };

  // The mouse's left button or the first finger, at `position`.
  void Feed(glm::vec2 position, bool pressed);
  // Another source presses or lets go of the button where the pointer is.
  void FeedHeldBy(Source source, bool pressed);
  // Applies the queued events; called once per frame by the input system.
  void Update();
  void Reset();

  const glm::vec2& position() const { return position_; }
  // Movement since the previous frame.
  const glm::vec2& delta() const { return delta_; }
  bool isPressed() const { return pressed_; }
  bool wasPressedThisFrame() const { return pressedThisFrame_; }
  bool wasReleasedThisFrame() const { return releasedThisFrame_; }
  // Button changes of this frame in the order they happened.
  const std::vector<Transition>& transitions() const { return transitions_; }

 private:
  struct Event {
    std::optional<glm::vec2> position;  // none: where the pointer already is
    Source source;
    bool pressed;
  };

  std::vector<Event> queue_;
  std::vector<Transition> transitions_;
  glm::vec2 position_{0.0f};
  glm::vec2 delta_{0.0f};
  bool pressed_ = false;
  unsigned heldBy_ = 0;  // one bit per Source
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
};

}  // namespace engine
