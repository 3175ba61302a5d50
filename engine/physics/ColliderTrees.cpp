/*
 * Groups colliders by root transform so that a pass can skip a whole tree whose subtree stamp
 * stood still. Add puts a collider on the fresh list, and the next Pass syncs it and files it
 * under its root. places_ holds each collider's list and index, and must be corrected whenever a
 * removal moves another collider or tree.
 */
#include "engine/physics/ColliderTrees.h"

#include "engine/physics/Collider.h"

namespace engine {

Transform* ColliderTrees::RootOf(const Collider* collider) {
  Transform* top = collider->transform();
  while (Transform* up = top->parent()) top = up;
  return top;
}

// A handle is never given to two objects, so a root freed and another made at its address are
// two keys.
uint64_t ColliderTrees::KeyOf(const Transform* root) {
  // Slot 3 with generation 2 gives 3 * 2^32 + 2.
  return (static_cast<uint64_t>(root->handleSlot()) << 32) | root->handleGeneration();
}

void ColliderTrees::Add(Collider* collider) {
  auto [at, added] = places_.try_emplace(collider);
  if (!added) return;
  at->second = {kFresh, fresh_.size()};
  fresh_.push_back(collider);
}

void ColliderTrees::Remove(Collider* collider) {
  const auto at = places_.find(collider);
  if (at == places_.end()) return;
  Unfile(at->second);
  places_.erase(at);
}

void ColliderTrees::Unfile(Place place) {
  std::vector<Collider*>& list = place.tree == kFresh ? fresh_ : trees_[place.tree].colliders;
  // The last collider fills the gap, so removal needs no shifting: taking index 1 from A, B, C
  // leaves A, C, and C's index becomes 1.
  Collider* last = list.back();
  list[place.index] = last;
  places_[last].index = place.index;
  list.pop_back();
  if (place.tree != kFresh && list.empty()) DropTree(place.tree);
}

void ColliderTrees::DropTree(size_t tree) {
  treeOfRoot_.erase(trees_[tree].key);
  const size_t last = trees_.size() - 1;
  if (tree != last) {
    // The last tree takes the freed index, so both its root's entry and the places of its
    // colliders must follow.
    trees_[tree] = std::move(trees_[last]);
    treeOfRoot_[trees_[tree].key] = tree;
    for (Collider* collider : trees_[tree].colliders) places_[collider].tree = tree;
  }
  trees_.pop_back();
}

void ColliderTrees::File(Collider* collider) {
  Transform* root = RootOf(collider);
  const uint64_t key = KeyOf(root);
  const auto [at, added] = treeOfRoot_.try_emplace(key, trees_.size());
  if (added) trees_.push_back({root, key, root->subtreeStamp(), {}});
  Tree& tree = trees_[at->second];
  places_[collider] = {at->second, tree.colliders.size()};
  tree.colliders.push_back(collider);
}

void ColliderTrees::Pass(bool everyCollider, const std::function<void(Collider*)>& sync) {
  moved_.clear();
  for (Tree& tree : trees_) {
    const Transform* root = tree.root.get();
    // A null root is never skipped: RootOf cannot return null, so all its colliders are filed
    // again under their present roots.
    if (!everyCollider && root && root->subtreeStamp() == tree.stamp) continue;
    for (Collider* collider : tree.colliders) {
      sync(collider);
      if (RootOf(collider) != root) moved_.push_back(collider);
    }
    if (root) tree.stamp = root->subtreeStamp();
  }
  for (Collider* collider : fresh_) {
    sync(collider);
    moved_.push_back(collider);
  }
  // Refiling waits until both walks are over, because it changes the lists and can drop or add
  // trees.
  for (Collider* collider : moved_) {
    Unfile(places_[collider]);
    File(collider);
  }
}

}  // namespace engine
