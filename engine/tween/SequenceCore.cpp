/*
 * Keeps children and callbacks sorted by start time and turns each loop position into moves of
 * those children. ApplyLoop eases the time, settles the old loop when the number changes, and then
 * MoveTo walks the items forward or backward from the last position. Each child is placed by its
 * own nested time.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <utility>

#include "engine/tween/Easing.h"

namespace engine::tween {

SequenceCore::SequenceCore() : TweenCore(Ease::Unset) {}

void SequenceCore::Add(Item item) {
  // Searching for the first later start puts a new item behind those with an equal start.
  const auto after = std::upper_bound(items_.begin(), items_.end(), item.start,
                                      [](float start, const Item& other) { return start < other.start; });
  // Read before the item is moved from below. A child at 3 with a delay of 0.5 and two loops of 1
  // second ends at 5.5.
  const float end = item.start + (item.tween ? item.tween->FullLength() : 0.0f);
  items_.insert(after, std::move(item));
  duration_ = std::max(duration_, end);
}

void SequenceCore::Insert(float at, std::shared_ptr<TweenCore> tween) {
  if (!tween) return;
  // Inside a timeline an endless tween plays one loop.
  if (tween->IsEndless()) tween->SetLoops(1, tween->loopType());
  tween->MarkNested();
  Add({std::max(at, 0.0f), std::move(tween), {}});
}

void SequenceCore::InsertCallback(float at, std::function<void()> callback) {
  if (!callback) return;
  Add({std::max(at, 0.0f), nullptr, std::move(callback)});
}

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) {
  // Noted before Insert lengthens the timeline. After appending 2 and then 3 seconds this is 2, so
  // a joined tween starts at 2, not at 5.
  lastAppendStart_ = duration_;
  Insert(duration_, std::move(tween));
}

void SequenceCore::Join(std::shared_ptr<TweenCore> tween) { Insert(lastAppendStart_, std::move(tween)); }

void SequenceCore::AppendInterval(float seconds) { duration_ += std::max(seconds, 0.0f); }

void SequenceCore::PrependInterval(float seconds) {
  const float shift = std::max(seconds, 0.0f);
  for (Item& item : items_) item.start += shift;
  duration_ += shift;
  lastAppendStart_ += shift;
}

void SequenceCore::ApplyLoop(int loop, float playTime) {
  const float target = duration_ * EasedProgress(playTime, Easing::kSequenceDefault);
  if (loop != loop_) {
    if (loopType() == LoopType::Restart) {
      // Finish the loop that ended, put everything back, and play the new loop from its start.
      MoveTo(duration_);
      MoveBackward(duration_, 0);
      // Below zero, so that callbacks at time 0 count as ahead and fire again in the new loop.
      position_ = -1;
    } else {
      // Uses the old loop's number: even loops end at the full duration, odd ones back at 0.
      MoveTo(loop_ % 2 == 0 ? duration_ : 0);  // the turning point
    }
    loop_ = loop;
  }
  MoveTo(target);
}

void SequenceCore::MoveTo(float time) {
  if (time >= position_) {
    MoveForward(position_, time);
  } else {
    MoveBackward(position_, time);
  }
  position_ = time;
}

void SequenceCore::MoveForward(float from, float to) {
  // Children may add callbacks that touch this sequence; walk by index over a stable size.
  const size_t count = items_.size();
  for (size_t i = 0; i < count; ++i) {
    const Item& item = items_[i];
    if (item.start > to) break;
    if (!item.tween) {
      if (item.start > from) {
        // Copied because the callback may add items, and a growing vector would invalidate the
        // reference.
        const std::function<void()> callback = item.callback;
        callback();
      }
      continue;
    }
    const std::shared_ptr<TweenCore> tween = item.tween;
    const float length = tween->FullLength();
    // A child that is already behind is skipped only if it has completed; otherwise it is still
    // put at its end.
    if (item.start + length < from && tween->isComplete()) continue;
    if (tween->TargetDestroyed() || tween->isKilled()) continue;
    tween->GotoNested(std::min(to - item.start, length));
  }
}

void SequenceCore::MoveBackward(float from, float to) {
  // Walks from last to first, so where several children move the same property, the earliest one
  // writes last and its start value stands.
  for (size_t i = items_.size(); i-- > 0;) {
    const Item& item = items_[i];
    if (!item.tween || item.start > from) continue;
    const std::shared_ptr<TweenCore> tween = item.tween;
    if (!tween->isStarted() || tween->TargetDestroyed() || tween->isKilled()) continue;
    const float length = tween->FullLength();
    // A child that ends by the new time keeps its end value.
    if (item.start + length <= to) continue;
    tween->GotoNested(std::clamp(to - item.start, 0.0f, length));
  }
}

}  // namespace engine::tween
