#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A reference to a scene object or component that is safe to keep across frames: it reads as
// null once its target has been destroyed (after the deferred destruction at the end of a frame).
// Cheap to copy (a pointer and a handle), no ownership. Main thread only.
//
//   engine::Ref<Enemy> target = enemy;     // keep it in a field
//   if (auto* e = target.get()) e->Hit();  // null once the enemy is gone
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <class U>
  requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other) { Reset(other.get()); }

  T* get() const { return target_ && Object::IsAlive(slot_, generation_) ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  // True when the reference was set to an object that has since been destroyed.
  bool IsDestroyed() const { return target_ && !Object::IsAlive(slot_, generation_); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  void Reset(T* target) {
    target_ = target;
    if (target) {
      const Object* object = target;
      slot_ = object->handleSlot();
      generation_ = object->handleGeneration();
    }
  }

  T* target_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
