#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;

// A named node of a scene with a Transform and components. Scenes own their root objects,
// objects own their children and components; raw pointers are valid for the current frame.
//
//   GameObject* go = GameObject::Create("Player");            // a root of the active scene
//   auto* mover = go->AddComponent<Mover>(3.0f);               // Awake/OnEnable run now
//   GameObject* hat = GameObject::Create("Hat", go->transform());
//   go->SetActive(false);                                      // OnDisable, routines end
//   Destroy(go);                                               // at the end of the frame
//
// An object is active in its hierarchy when it and all its ancestors are active and it lives
// in a loaded scene. While a prefab or scene is being built, its objects are dormant: their
// components wake (Awake, OnEnable) only when the whole tree has been built and placed.
class GameObject final : public Object {
 public:
  // Creates an object under parent, or as a root of the active scene (needs a running Runtime).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // A prefab's tree that belongs to no scene and never wakes (no Awake, no frame callbacks): a
  // model to look at, such as a front-end's picture of it. Null (logged) when it cannot be built.
  static std::unique_ptr<GameObject> BuildDetached(const Prefab& prefab);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Destroy has been called and the object goes at the end of the frame.
  bool isDestroyRequested() const { return destroyRequested_; }

  Transform* transform() const;
  Transform* GetTransform() const { return transform(); }
  GameObject* parent() const { return parent_; }
  // The scene holding this object's root; null while a prefab is being built.
  Scene* scene() const;
  // A new child object (same as Create(name, transform())).
  GameObject* AddChild(std::string name);

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object and its descendants, depth first. Inactive objects (and what is below them)
  // are skipped unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object, then its ancestors.
  template <class T>
  T* GetComponentInParent() const;
  size_t componentCount() const { return components_.size(); }
  Component* componentAt(size_t index) const { return components_[index].get(); }

  // An active object of the loaded scenes by name, or by path from a root ("Canvas/Popup").
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  // Visits every active object of the loaded scenes (kept scene first), depth first.
  template <class Visit>
  static void ForEachActive(Visit&& visit);
  // Visits this object and its descendants, depth first, when active (as ForEachActive does).
  template <class Visit>
  void ForEachActiveInTree(Visit&& visit);
  // Whether a comes before b in the order ForEachActive visits objects of the loaded scenes
  // (the kept scene first, then depth first, a parent before its children).
  static bool ComesBefore(const GameObject& a, const GameObject& b);
  // A key that sorts objects in that order: the scene's rank (the kept scene 0), then the
  // sibling indices from the root down to this object.
  std::vector<size_t> HierarchyPath() const;
  // The same walk, ended at the first object for which found(object) is true; returns that
  // object or null.
  template <class Found>
  static GameObject* FirstActive(Found&& found);

 private:
  friend class Component;
  friend class Object;
  friend class Runtime;
  friend class Scene;
  friend class Transform;

  explicit GameObject(std::string name);
  static std::unique_ptr<GameObject> CreateDetached(std::string name);
  // Builds a prefab's tree, dormant and attached nowhere; `caller` names the call in the log.
  static std::unique_ptr<GameObject> BuildTree(const Prefab& prefab, std::string_view caller);
  // Builds a prefab's tree and attaches it, still dormant.
  static GameObject* BuildDormant(const Prefab& prefab, Transform* parent);
  static std::vector<GameObject*> LoadedRoots();

  void AttachComponent(std::unique_ptr<Component> component);
  // Recomputes activeInHierarchy from the parent (or scene) and runs the transitions.
  void RefreshActiveState();
  void PropagateActive(bool parentActive);
  bool ActiveChain() const;
  void RunDestroyCallbacks();
  std::unique_ptr<GameObject> DetachFromOwner();
  void AdoptChild(std::unique_ptr<GameObject> child);
  void Reparent(GameObject* newParent, bool worldPositionStays);
  size_t SiblingIndex() const;
  void MoveToSiblingIndex(size_t index);
  std::vector<std::unique_ptr<GameObject>>& OwnerList();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyRequested_ = false;
  bool destroying_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // for roots; children ask their root
  // Children are declared after components, so they are freed first.
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

// ---- templates ----

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  static_assert(!std::is_same_v<T, Transform>, "every GameObject already has its Transform");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  AttachComponent(std::move(component));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  if constexpr (std::is_same_v<T, Transform>) {
    return transform();
  } else {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get())) out.push_back(match);
  }
  return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !activeSelf_) return;
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get())) {
      out.push_back(match);
      if (firstOnly) return;
    }
  }
  for (const auto& child : children_) {
    child->CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveChain()) return nullptr;
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, true);
  return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (includeInactive || ActiveChain()) CollectInChildren(found, includeInactive, false);
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* object = this; object; object = object->parent_) {
    if (T* match = object->GetComponent<T>()) return match;
  }
  return nullptr;
}

template <class Visit>
void GameObject::ForEachActiveInTree(Visit&& visit) {
  if (!activeInHierarchy_) return;
  visit(this);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachActiveInTree(visit);
}

template <class Visit>
void GameObject::ForEachActive(Visit&& visit) {
  for (GameObject* root : LoadedRoots()) root->ForEachActiveInTree(visit);
}

template <class Found>
GameObject* GameObject::FirstActive(Found&& found) {
  struct Walker {
    Found& found;
    GameObject* Walk(GameObject* object) {
      if (!object->activeInHierarchy_) return nullptr;
      if (found(object)) return object;
      for (size_t i = 0; i < object->children_.size(); ++i) {
        if (GameObject* first = Walk(object->children_[i].get())) return first;
      }
      return nullptr;
    }
  };
  Walker walker{found};
  for (GameObject* root : LoadedRoots()) {
    if (GameObject* first = walker.Walk(root)) return first;
  }
  return nullptr;
}

template <class T>
T* Object::FindObjectOfType() {
  // Stops at the first: a lookup of something near the top of the scenes (a manager kept across
  // scenes) costs the same however many objects a race has.
  GameObject* first = GameObject::FirstActive([](GameObject* object) { return object->GetComponent<T>() != nullptr; });
  return first ? first->GetComponent<T>() : nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine

#include "engine/core/Transform.h"
