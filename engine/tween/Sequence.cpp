/*
 * Builds up a sequence through a handle that holds its core only weakly. Each adding call first
 * gets the core from Editable, which refuses once the sequence has started, and the calls that
 * take a tween then pass it through Adopt before the core places it on the timeline. A refused
 * call changes nothing and still returns the handle, so a chain carries on past it.
 */
#include "engine/tween/Sequence.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

Sequence::Sequence(const std::shared_ptr<SequenceCore>& core) : Tween(core), sequence_(core) {}

std::shared_ptr<SequenceCore> Sequence::Editable() const {
  auto sequence = sequence_.lock();
  if (!sequence) return nullptr;
  if (sequence->isStarted()) {
    Log::Error("Sequence: it has started already; nothing can be added to it");
    return nullptr;
  }
  return sequence;
}

std::shared_ptr<TweenCore> Sequence::Adopt(const Tween& tween, const SequenceCore& sequence) const {
  auto core = tween.core();
  if (!core) {
    Log::Error("Sequence: the tween to add has already gone");
    return nullptr;
  }
  // Tested before the release below, so a refused tween stays with the manager and plays on by
  // itself. The first test keeps a sequence from becoming its own child and so owning itself.
  if (core.get() == &sequence || core->isNested() || core->isStarted() || core->isKilled()) {
    Log::Error("Sequence: only a tween that has not started and is in no sequence can be added");
    return nullptr;
  }
  // Two drivers would advance the tween twice, so the manager lets go of it here. The local shared
  // pointer keeps it alive until the sequence stores it.
  if (TweenManager* manager = TweenManager::ForCurrentRuntime()) manager->Release(core.get());
  return core;
}

Sequence& Sequence::Append(const Tween& tween) {
  if (auto sequence = Editable()) {
    if (auto core = Adopt(tween, *sequence)) sequence->Append(std::move(core));
  }
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (auto sequence = Editable()) {
    if (auto core = Adopt(tween, *sequence)) sequence->Join(std::move(core));
  }
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  if (auto sequence = Editable()) {
    if (auto core = Adopt(tween, *sequence)) sequence->Insert(atSeconds, std::move(core));
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto sequence = Editable()) sequence->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (auto sequence = Editable()) sequence->PrependInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto sequence = Editable()) sequence->AppendCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (auto sequence = Editable()) sequence->InsertCallback(atSeconds, std::move(callback));
  return *this;
}

// One loop's length without the delay, or 0 once the sequence has gone.
float Sequence::Duration() const {
  auto sequence = sequence_.lock();
  return sequence ? sequence->Duration() : 0.0f;
}

}  // namespace engine::tween
