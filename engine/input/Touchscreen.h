#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};  // screen pixels from the bottom left
  glm::vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

// Fingers on a touch screen, in the order they touched. A finger that lifts shows once with
// phase Ended and is gone the frame after; one that touches and lifts between two frames shows
// Began, then Ended in the next frame, so no tap is lost. The first finger is also reported as
// the pointer by the front-end (see Pointer).
class Touchscreen {
 public:
  void Feed(int fingerId, glm::vec2 position, bool down);
  void FeedCancelAll();
  void Update();
  void Reset();

  const std::vector<Touch>& touches() const { return touches_; }
  bool present() const { return present_; }

 private:
  struct Event {
    int fingerId;
    glm::vec2 position;
    bool down;
  };
  Touch* FindTouch(int fingerId);
  void ApplyEvent(const Event& event, std::vector<Event>& deferred);

  std::vector<Event> queue_;
  std::vector<Touch> touches_;
  bool cancelAll_ = false;
  bool present_ = false;
};

}  // namespace engine
