#pragma once

#include <cstdint>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Component;
class GameObject;
class Prefab;
class Transform;

// Base of everything that lives in a scene: game objects and their components.
//
// Each object holds a handle (slot + generation) that is retired when the object is freed, so an
// engine::Ref can tell a destroyed target from a new object that reuses its memory.
//
// The static helpers are here (not on GameObject) so that component code can call them
// unqualified, as `Destroy(gameObject())` or `Instantiate(prefab, position, rotation)`:
//   - Destroy(object / component): deferred to the end of the current frame (between frames: to the
//     end of the next one). Raw pointers stay valid until then; Refs read null afterwards.
//   - Destroy(object, seconds): the same after a delay of game time.
//   - Instantiate(prefab, position, rotation, parent): builds the prefab's tree, places its root at
//     the world position/rotation, then wakes it (Awake/OnEnable down the tree). Without a parent it
//     becomes a root of the active scene.
//   - DontDestroyOnLoad(object): moves the object's root into the kept scene, which survives loads.
//   - FindObjectOfType<T>(): the first T on an active object of the loaded scenes (see GameObject.h).
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint32_t handleSlot() const { return slot_; }
  uint32_t handleGeneration() const { return generation_; }
  // True while the object that got this handle has not been freed. Main thread only.
  static bool IsAlive(uint32_t slot, uint32_t generation);

  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  static void Destroy(GameObject* object, double delaySeconds);
  static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  static GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                                 Transform* parent = nullptr);
  static void DontDestroyOnLoad(GameObject* object);
  template <class T>
  static T* FindObjectOfType();

 private:
  uint32_t slot_;
  uint32_t generation_;
};

}  // namespace engine
