#pragma once

// Private to engine/physics.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Collider;

// The switched-on colliders of a world filed by their tree: the root object above them. A root's
// subtree stamp changes whenever anything of its tree moves or changes, so a step looks at one
// stamp per tree and at nothing of a tree that stood still. A course holds a few trees for each
// runner (its own, its lane's gimmicks, its field) and thousands of colliders in them; looking
// at each tree once, from one array, keeps the per-step check from chasing every collider.
class ColliderTrees {
 public:
  // A collider switched on: it is looked at on the next pass, whatever its tree did.
  void Add(Collider* collider);
  void Remove(Collider* collider);

  // Calls sync for each collider whose tree moved or changed since the last pass (for every
  // collider when everyCollider), and for those added since; a collider that has come under
  // another root is filed under that root after.
  void Pass(bool everyCollider, const std::function<void(Collider*)>& sync);

 private:
  static constexpr size_t kFresh = SIZE_MAX;

  struct Tree {
    Ref<Transform> root;
    uint64_t key = 0;    // its root's handle
    uint64_t stamp = 0;  // the root's subtree stamp when its colliders were last looked at
    std::vector<Collider*> colliders;
  };
  // Where one collider is filed: its tree (kFresh: on the list of new ones) and its index there.
  struct Place {
    size_t tree = kFresh;
    size_t index = 0;
  };

  static Transform* RootOf(const Collider* collider);
  static uint64_t KeyOf(const Transform* root);
  void File(Collider* collider);
  void Unfile(Place place);
  void DropTree(size_t tree);

  std::vector<Tree> trees_;
  std::vector<Collider*> fresh_;
  std::unordered_map<uint64_t, size_t> treeOfRoot_;  // by the root's handle
  std::unordered_map<const Collider*, Place> places_;
  std::vector<Collider*> moved_;  // kept between passes for its storage
};

}  // namespace engine
