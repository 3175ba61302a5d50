/*
 * Turns queued finger events into touches whose phases advance one update at a time. Update drops
 * the touches that finished last time, resets the rest to stationary, then replays the queue
 * through ApplyEvent, which hands back events that must wait.
 */
#include "engine/input/Touchscreen.h"

#include <algorithm>

namespace engine {

void Touchscreen::Feed(int fingerId, glm::vec2 position, bool down) {
  queue_.push_back({fingerId, position, down});
  present_ = true;
}

void Touchscreen::FeedCancelAll() { cancelAll_ = true; }

Touch* Touchscreen::FindTouch(int fingerId) {
  for (Touch& touch : touches_) {
    if (touch.fingerId == fingerId) return &touch;
  }
  return nullptr;
}

void Touchscreen::Update() {
  std::erase_if(touches_,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = glm::vec2(0.0f);
  }
  if (cancelAll_) {
    for (Touch& touch : touches_) touch.phase = TouchPhase::Canceled;
    cancelAll_ = false;
    // Cancelling discards every queued event, whether fed before or after the cancel. The canceled
    // touches stay visible until the next update erases them.
    queue_.clear();
    return;
  }
  std::vector<Event> deferred;
  for (const Event& event : queue_) ApplyEvent(event, deferred);
  queue_ = std::move(deferred);
}

void Touchscreen::ApplyEvent(const Event& event, std::vector<Event>& deferred) {
  Touch* touch = FindTouch(event.fingerId);
  if (!touch) {
    if (event.down) touches_.push_back({event.fingerId, event.position, glm::vec2(0.0f), TouchPhase::Began});
    return;
  }
  if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) {
    // This finger already changed this frame: its next change waits for the next frame.
    if (touch->phase == TouchPhase::Began && event.down) {
      touch->position = event.position;
      return;
    }
    // A tap fed within one frame shows Began in this update and Ended in the next, so neither
    // phase is lost.
    deferred.push_back(event);
    return;
  }
  // Several moves in one update add up: from x 0 to 3 and then to 5 gives a delta of 5.
  touch->deltaPosition += event.position - touch->position;
  touch->position = event.position;
  if (!event.down) {
    touch->phase = TouchPhase::Ended;
  } else if (touch->deltaPosition != glm::vec2(0.0f)) {
    touch->phase = TouchPhase::Moved;
  }
}

void Touchscreen::Reset() { *this = Touchscreen(); }

}  // namespace engine
