/*
 * Turns each step's list of overlapping pairs into enter, stay and exit messages by comparing it
 * with the pairs kept from the step before. Switching a collider off only marks its pairs, and the
 * next Update tells their exits; destroying one tells them at once. Both colliders' objects hear
 * each message, the first of the pair before the second.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>

#include "engine/core/ExceptionReport.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

TriggerTracker::Pair TriggerTracker::MakePair(const Overlap& overlap) {
  Pair pair;
  pair.first = overlap.first;
  pair.second = overlap.second;
  // The indices are kept beside the references so that a pair can still be ordered after a
  // collider is gone.
  pair.firstIndex = overlap.first->creationIndex();
  pair.secondIndex = overlap.second->creationIndex();
  pair.fresh = true;
  return pair;
}

// The list must be sorted by both creation indices and free of repeats. With (1, 4) and (2, 3)
// held and (2, 3) and (2, 5) coming in, (1, 4) exits, (2, 3) goes on and (2, 5) enters.
void TriggerTracker::Update(const std::vector<Overlap>& overlapping) {
  // Walk the old and the new pairs side by side (both sorted): what is in both goes on, what is
  // only in the old ends, what is only in the new begins.
  next_.clear();
  exits_.clear();
  size_t old = 0;
  for (const Overlap& overlap : overlapping) {
    const uint64_t a = overlap.first->creationIndex();
    const uint64_t b = overlap.second->creationIndex();
    while (old < pairs_.size() && Before(pairs_[old].firstIndex, pairs_[old].secondIndex, a, b)) {
      exits_.push_back(pairs_[old++]);
    }
    if (old < pairs_.size() && pairs_[old].firstIndex == a && pairs_[old].secondIndex == b) {
      Pair& held = pairs_[old++];
      if (!held.ended) {
        held.fresh = false;
        next_.push_back(held);
        continue;
      }
      // Switched off and on again between updates: the old contact exits and a fresh one enters,
      // although the pair overlaps in both lists.
      exits_.push_back(held);
    }
    next_.push_back(MakePair(overlap));
  }
  while (old < pairs_.size()) exits_.push_back(pairs_[old++]);

  // Swapped before any message goes out, so that a handler switching a collider off marks the new
  // pairs.
  pairs_.swap(next_);
  for (const Pair& pair : exits_) TellBoth(pair, Message::Exit);
  // By index: a message may switch colliders off, which only marks pairs as ended.
  for (size_t i = 0; i < pairs_.size(); ++i) {
    const Pair pair = pairs_[i];
    if (pair.fresh) TellBoth(pair, Message::Enter);
    // A fresh pair gets its first stay right after its enter, unless the enter handler ended it.
    // The flag is read from the list because the copy above would miss that.
    if (!pairs_[i].ended) TellBoth(pair, Message::Stay);
  }
}

void TriggerTracker::EndPairsOf(const Collider* collider) {
  for (Pair& pair : pairs_) {
    if (pair.first.get() == collider || pair.second.get() == collider) pair.ended = true;
  }
}

void TriggerTracker::TellExitsOf(const Collider* collider) {
  std::vector<Pair> leaving;
  // The pairs leave the list before anything is told, so the next Update cannot tell their exits
  // again.
  std::erase_if(pairs_, [&](const Pair& pair) {
    const bool involved = pair.first.get() == collider || pair.second.get() == collider;
    if (involved) leaving.push_back(pair);
    return involved;
  });
  for (const Pair& pair : leaving) TellBoth(pair, Message::Exit);
}

void TriggerTracker::TellBoth(const Pair& pair, Message message) {
  Collider* first = pair.first.get();
  Collider* second = pair.second.get();
  // If either side is gone, the survivor hears nothing either.
  if (!first || !second) return;
  Tell(*first, *second, message);
  Tell(*second, *first, message);
}

void TriggerTracker::Tell(Collider& receiver, Collider& other, Message message) {
  GameObject* object = receiver.gameObject();
  if (!object || !object->activeInHierarchy()) return;
  static constexpr const char* kNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
  const char* name = kNames[static_cast<int>(message)];
  for (size_t i = 0; i < object->componentCount(); ++i) {
    Component* component = object->componentAt(i);
    ExceptionReport::Guard([&] { return component->Describe(name); },
                           [&] {
                             switch (message) {
                               case Message::Enter: component->OnTriggerEnter(other); break;
                               case Message::Stay: component->OnTriggerStay(other); break;
                               case Message::Exit: component->OnTriggerExit(other); break;
                             }
                           });
    // A handler that switched the object off ends the telling.
    if (!object->activeInHierarchy()) return;
  }
}

}  // namespace engine
