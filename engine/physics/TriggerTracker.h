#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider;

// The overlaps of the last physics step and the enter / stay / exit messages that follow from
// the next step's overlaps (the rules are written down in Collider.h).
class TriggerTracker {
 public:
  // Pairs overlapping at this step, each with the older collider first, sorted by creation order
  // and without repeats.
  using Overlap = std::pair<Collider*, Collider*>;

  void Update(const std::vector<Overlap>& overlapping);
  // The collider was switched off: its overlaps end (their exits come at the next Update).
  void EndPairsOf(const Collider* collider);
  // The collider is being destroyed: its overlaps' exits are told now.
  void TellExitsOf(const Collider* collider);
  size_t count() const { return pairs_.size(); }

 private:
  enum class Message { Enter, Stay, Exit };
  struct Pair {
    Ref<Collider> first;
    Ref<Collider> second;
    uint64_t firstIndex;
    uint64_t secondIndex;
    bool fresh = false;
    bool ended = false;
  };

  static bool Before(uint64_t a1, uint64_t a2, uint64_t b1, uint64_t b2) { return a1 != b1 ? a1 < b1 : a2 < b2; }
  static Pair MakePair(const Overlap& overlap);
  static void TellBoth(const Pair& pair, Message message);
  static void Tell(Collider& receiver, Collider& other, Message message);

  std::vector<Pair> pairs_;
  std::vector<Pair> next_;
  std::vector<Pair> exits_;
};

}  // namespace engine
