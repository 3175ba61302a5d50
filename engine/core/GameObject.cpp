/*
 * Keeps the tree of objects: who owns each one, whether it is active, and how it is built, moved,
 * found and destroyed. An attached object sits as a unique_ptr in a single list, its parent's
 * children_ or its scene's roots_, and parent_ or scene_ says which. Attaching and waking are
 * separate steps: RefreshActiveState comes last, and PropagateActive then carries a change of
 * activeInHierarchy_ down to components and children. Prefab trees are built outside those lists,
 * so they stay dormant until attached and refreshed. Destroy only marks and queues;
 * RunDestroyCallbacks disables the whole tree before the components' destroy callbacks run.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/ExceptionReport.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {

// The Transform takes slot 0 before anything else can be added. transform() casts that slot
// unchecked, so no component may be placed in front of it.
GameObject::GameObject(std::string name) : name_(std::move(name)) {
  auto transform = std::make_unique<Transform>();
  transform->gameObject_ = this;
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
  return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

// The object is attached before the refresh, which reads its parent or scene to decide whether it
// wakes. The returned pointer does not own the object.
GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto object = CreateDetached(std::move(name));
  GameObject* raw = object.get();
  if (parent) {
    parent->gameObject()->AdoptChild(std::move(object));
  } else {
    Runtime::Current().activeScene().AddRoot(std::move(object));
  }
  raw->RefreshActiveState();
  return raw;
}

GameObject* GameObject::AddChild(std::string name) { return Create(std::move(name), transform()); }

Transform* GameObject::transform() const { return static_cast<Transform*>(components_.front().get()); }

Scene* GameObject::scene() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->scene_;
}

// The back pointer and the list entry are set before Activate, so Awake can already use
// gameObject() and find its siblings. On a dormant object, PropagateActive calls Activate later.
void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  if (activeInHierarchy_) raw->Activate();
}

// Changes only this object's own flag. Under an inactive parent the refresh finds no difference,
// so no callback runs until the parent wakes.
void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveState();
}

// Reads the activeSelf_ flags, not activeInHierarchy_, so component searches also work in a
// dormant tree that belongs to no scene yet.
bool GameObject::ActiveChain() const {
  for (const GameObject* object = this; object; object = object->parent_) {
    if (!object->activeSelf_) return false;
  }
  return true;
}

void GameObject::RefreshActiveState() {
  // A root without a scene counts as having an inactive parent, which keeps detached trees asleep.
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ && scene_->isLoaded());
  PropagateActive(parentActive);
}

void GameObject::PropagateActive(bool parentActive) {
  const bool nowActive = parentActive && activeSelf_ && !destroying_;
  // An unchanged object ends the walk for its whole subtree: when a parent wakes, a child with
  // activeSelf_ false stays inactive and nothing below it is visited.
  if (nowActive == activeInHierarchy_) return;
  // Set before the callbacks, so they see the new state and a component they add to a waking
  // object is activated at once.
  activeInHierarchy_ = nowActive;
  // Callbacks may add components or children, or flip this object again; indices keep the walk
  // valid, and a flip makes the nested call responsible for the rest.
  for (size_t i = 0; i < components_.size() && activeInHierarchy_ == nowActive; ++i) {
    if (nowActive) {
      components_[i]->Activate();
    } else {
      components_[i]->Deactivate();
    }
  }
  for (size_t i = 0; i < children_.size() && activeInHierarchy_ == nowActive; ++i) {
    children_[i]->PropagateActive(nowActive);
  }
}

void GameObject::RunDestroyCallbacks() {
  if (destroying_) return;
  PropagateActive(false);  // OnDisable down the tree, routines end
  // Set only after the disable pass; from here PropagateActive can no longer turn the object on,
  // even if a callback calls SetActive(true).
  destroying_ = true;
  activeInHierarchy_ = false;
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->RunDestroyCallbacks();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestroyCallbacks();
}

// Returns the live list, which callers erase from and reorder. A detached root is in no list and
// gets an empty one, so searches for it fail.
std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList() {
  static std::vector<std::unique_ptr<GameObject>> none;
  if (parent_) return parent_->children_;
  if (scene_) return scene_->roots_;
  none.clear();
  return none;
}

// Takes ownership out of the list, or returns null for a detached root, whose unique_ptr is held
// elsewhere. activeInHierarchy_ is left alone, so a move between two active parents triggers no
// OnDisable or OnEnable.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  auto& owner = OwnerList();
  const auto it = std::find_if(owner.begin(), owner.end(), [this](const auto& o) { return o.get() == this; });
  if (it == owner.end()) return nullptr;
  std::unique_ptr<GameObject> self = std::move(*it);
  owner.erase(it);
  parent_ = nullptr;
  scene_ = nullptr;
  return self;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
  child->parent_ = this;
  child->scene_ = nullptr;
  children_.push_back(std::move(child));
}

void GameObject::Reparent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // A cycle would cut the subtree off from every scene and make its objects own each other.
  if (newParent && newParent->transform()->IsChildOf(transform())) {
    Log::Error("SetParent: '" + name_ + "' cannot become a child of itself or of its own descendant");
    return;
  }
  // Read before detaching, which clears the pointers that lead to the scene.
  Scene* const homeScene = scene();
  if (!newParent && !homeScene) {
    Log::Error("SetParent: '" + name_ + "' belongs to a prefab being built and cannot become a root");
    return;
  }
  Transform* const t = transform();
  // The world pose must be taken while the old ancestors are still above the object.
  const glm::vec3 worldPosition = t->position();
  const glm::quat worldRotation = t->rotation();
  const glm::vec3 worldScale = t->lossyScale();
  if (parent_) parent_->transform()->TouchSubtree();
  std::unique_ptr<GameObject> self = DetachFromOwner();
  if (!self) {
    Log::Error("SetParent: the root of a prefab being built cannot be moved");
    return;
  }
  if (newParent) {
    newParent->AdoptChild(std::move(self));
  } else {
    homeScene->AddRoot(std::move(self));
  }
  // Runs after attaching, because the local values that give the old world pose depend on the new
  // parent. A world scale of 2 under a parent scaled by 4 becomes a local 0.5; a root takes the
  // world scale as it is.
  if (worldPositionStays) {
    t->SetPosition(worldPosition);
    t->SetRotation(worldRotation);
    t->SetLocalScale(newParent ? Transform::DivideByScale(worldScale, newParent->transform()->lossyScale())
                               : worldScale);
  }
  t->Touch();  // a new parent moves it in the world even when its local values stay
  // Last, so that any callbacks see the final parent and pose.
  RefreshActiveState();
}

// Returns 0 both for the first sibling and for an object in no list; MoveToSiblingIndex checks the
// slot to tell them apart.
size_t GameObject::SiblingIndex() const {
  const auto& owner = const_cast<GameObject*>(this)->OwnerList();
  for (size_t i = 0; i < owner.size(); ++i) {
    if (owner[i].get() == this) return i;
  }
  return 0;
}

// Collects indices from the object upwards, then reverses them. Child 4 of root 2 in the active
// scene pushes 4, 2, 1 and yields {1, 2, 4}.
std::vector<size_t> GameObject::HierarchyPath() const {
  std::vector<size_t> path;
  const GameObject* object = this;
  for (; object->parent_; object = object->parent_) path.push_back(object->SiblingIndex());
  path.push_back(object->SiblingIndex());
  const Runtime* runtime = Runtime::CurrentOrNull();
  path.push_back(runtime && object->scene_ == &const_cast<Runtime*>(runtime)->keptScene() ? 0 : 1);
  std::reverse(path.begin(), path.end());
  return path;
}

// Paths {1, 2}, {1, 2, 4} and {1, 3} sort in that order. Each call builds both paths by scanning
// sibling lists, so for large sorts compute each HierarchyPath once.
bool GameObject::ComesBefore(const GameObject& a, const GameObject& b) {
  if (&a == &b) return false;
  const std::vector<size_t> first = a.HierarchyPath();
  const std::vector<size_t> second = b.HierarchyPath();
  // A parent's path is a prefix of its children's, and a prefix sorts first.
  return std::lexicographical_compare(first.begin(), first.end(), second.begin(), second.end());
}

void GameObject::MoveToSiblingIndex(size_t index) {
  auto& owner = OwnerList();
  const size_t from = SiblingIndex();
  // The empty check protects both the slot access and the size() - 1 below.
  if (owner.empty() || owner[from].get() != this) return;
  const size_t to = std::min(index, owner.size() - 1);
  if (from < to) {
    // Moving A to index 2 in A B C D rotates the first three entries and gives B C A D.
    std::rotate(owner.begin() + static_cast<std::ptrdiff_t>(from),
                owner.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                owner.begin() + static_cast<std::ptrdiff_t>(to) + 1);
  } else if (to < from) {
    // Moving D to index 1 in A B C D rotates the last three entries and gives A D B C.
    std::rotate(owner.begin() + static_cast<std::ptrdiff_t>(to), owner.begin() + static_cast<std::ptrdiff_t>(from),
                owner.begin() + static_cast<std::ptrdiff_t>(from) + 1);
  }
}

// Copies the root pointers, so a visitor may add roots without invalidating the walk; those new
// roots are not visited in it.
std::vector<GameObject*> GameObject::LoadedRoots() {
  std::vector<GameObject*> roots;
  Runtime* runtime = Runtime::CurrentOrNull();
  if (!runtime) return roots;
  for (Scene* scene : {&runtime->keptScene(), &runtime->activeScene()}) {
    for (const auto& root : scene->roots_) roots.push_back(root.get());
  }
  return roots;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  while (!nameOrPath.empty() && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
  if (nameOrPath.empty()) return nullptr;
  const size_t slash = nameOrPath.find('/');
  // A plain name matches at any depth, while a path must start at a root.
  if (slash == std::string_view::npos) {
    return FirstActive([&](GameObject* object) { return object->name_ == nameOrPath; });
  }
  const std::string_view rootName = nameOrPath.substr(0, slash);
  const std::string_view rest = nameOrPath.substr(slash + 1);
  // Roots may share a name, so the search goes on when one of them lacks an active target.
  for (GameObject* root : LoadedRoots()) {
    if (root->name_ != rootName || !root->activeInHierarchy_) continue;
    Transform* target = root->transform()->Find(rest);
    if (target && target->gameObject()->activeInHierarchy_) return target->gameObject();
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  return FirstActive([&](GameObject* object) { return object->tag_ == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  ForEachActive([&](GameObject* object) {
    if (object->tag_ == tag) found.push_back(object);
  });
  return found;
}

// ---- Object's static helpers, which need the object tree ----

void Object::Destroy(GameObject* object) {
  Runtime* runtime = Runtime::CurrentOrNull();
  if (!object || !runtime || object->destroyRequested_) return;
  // Keeps a second call from queueing the same pointer again.
  object->destroyRequested_ = true;
  runtime->QueueDestroy(object);
}

void Object::Destroy(Component* component) {
  Runtime* runtime = Runtime::CurrentOrNull();
  if (!component || !runtime || component->destroyRequested_) return;
  // transform() depends on this refusal, since it expects the Transform in slot 0.
  if (dynamic_cast<Transform*>(component)) {
    Log::Error("Destroy: a Transform cannot be destroyed; destroy its GameObject instead");
    return;
  }
  component->destroyRequested_ = true;
  runtime->QueueDestroy(component);
}

void Object::Destroy(GameObject* object, double delaySeconds) {
  Runtime* runtime = Runtime::CurrentOrNull();
  if (!object || !runtime) return;
  // The object may be destroyed during the delay, so the call holds a Ref instead of a raw
  // pointer; Destroy ignores null.
  const Ref<GameObject> target(object);
  runtime->delayedCalls().Schedule(
      nullptr, [target] { Destroy(target.get()); }, delaySeconds);
}

void Object::DontDestroyOnLoad(GameObject* object) {
  Runtime* runtime = Runtime::CurrentOrNull();
  if (!object || !runtime) return;
  GameObject* root = object;
  while (root->parent_) root = root->parent_;
  if (root != object) {
    Log::Warning("DontDestroyOnLoad: '" + object->name_ + "' is not a root; its root '" + root->name_ + "' is kept");
  }
  // Children are owned through their root, so the whole tree is kept, siblings included.
  runtime->Keep(root);
}

std::unique_ptr<GameObject> GameObject::BuildTree(const Prefab& prefab, std::string_view caller) {
  if (!prefab.valid()) {
    Log::Error(std::string(caller) + ": the prefab '" + prefab.name() + "' has no builder");
    return nullptr;
  }
  auto root = CreateDetached(prefab.name());
  GameObject* raw = root.get();
  const bool built =
      ExceptionReport::Guard([&] { return "building prefab '" + prefab.name() + "'"; }, [&] { prefab.Build(*raw); });
  if (!built) return nullptr;  // the half-built tree never woke; it is freed here
  return root;
}

std::unique_ptr<GameObject> GameObject::BuildDetached(const Prefab& prefab) {
  return BuildTree(prefab, "BuildDetached");
}

GameObject* GameObject::BuildDormant(const Prefab& prefab, Transform* parent) {
  Runtime* runtime = Runtime::CurrentOrNull();
  // Checked before any building is done. An invalid prefab passes through, so BuildTree reports
  // that error instead.
  if (prefab.valid() && !parent && !runtime) {
    Log::Error("Instantiate: no engine runtime is running to hold '" + prefab.name() + "'");
    return nullptr;
  }
  std::unique_ptr<GameObject> root = BuildTree(prefab, "Instantiate");
  if (!root) return nullptr;
  GameObject* raw = root.get();
  if (parent) {
    parent->gameObject()->AdoptChild(std::move(root));
  } else {
    // runtime is not null here: a valid prefab without parent or runtime returned above, and an
    // invalid one gave no root.
    runtime->activeScene().AddRoot(std::move(root));
  }
  return raw;
}

GameObject* Object::Instantiate(const Prefab& prefab, Transform* parent) {
  GameObject* object = GameObject::BuildDormant(prefab, parent);
  if (object) object->RefreshActiveState();
  return object;
}

GameObject* Object::Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent) {
  GameObject* object = GameObject::BuildDormant(prefab, parent);
  if (!object) return nullptr;
  // Placed before it wakes, so Awake and OnEnable already see the final pose.
  object->transform()->SetRotation(rotation);
  // The tree is already attached, so position and rotation are world values even under a parent.
  object->transform()->SetPosition(position);
  object->RefreshActiveState();
  return object;
}

}  // namespace engine
