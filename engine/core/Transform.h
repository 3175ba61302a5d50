#pragma once

#include <cstdint>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

// Position, rotation and scale of a GameObject, relative to its parent, and the hierarchy.
// Axes: +Z is forward, +Y up, +X right. Every object has exactly one Transform (its first
// component); children are kept in order.
//
//   transform()->SetPosition({0, 0, 10});
//   transform()->LookAt(target->position());
//   child->transform()->SetParent(transform(), /*worldPositionStays=*/false);
//   Transform* hand = transform()->Find("Body/Arm/Hand");
class Transform final : public Component {
 public:
  Transform();

  const glm::vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    Touch();
  }
  const glm::quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& rotation);
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    Touch();
  }

  glm::vec3 position() const;
  void SetPosition(const glm::vec3& position);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& rotation);
  glm::vec3 lossyScale() const;
  // Euler angles in degrees, applied Z, then X, then Y (the game's convention).
  void SetLocalEulerAngles(const glm::vec3& degrees);
  void SetEulerAngles(const glm::vec3& degrees);
  static glm::quat EulerToRotation(const glm::vec3& degrees);
  // Divides axis by axis by a scale; an axis of zero scale keeps its value (it has no inverse).
  static glm::vec3 DivideByScale(const glm::vec3& value, const glm::vec3& scale);

  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;
  // Turns forward towards the point; up is kept as close to worldUp as possible.
  void LookAt(const glm::vec3& point, const glm::vec3& worldUp = {0, 1, 0});
  void Translate(const glm::vec3& worldOffset) { SetPosition(position() + worldOffset); }
  void Rotate(const glm::vec3& axis, float degrees);  // around a local axis

  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
  glm::vec3 TransformDirection(const glm::vec3& localDirection) const;
  glm::vec3 InverseTransformDirection(const glm::vec3& worldDirection) const;

  // Hierarchy. A null parent makes the object a root of its scene.
  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  size_t childCount() const;
  Transform* GetChild(size_t index) const;
  // A child by name, or a path of names below this one ("Body/Arm"); inactive ones included.
  Transform* Find(std::string_view childPath) const;
  bool IsChildOf(const Transform* ancestor) const;
  size_t GetSiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Stamped from one process-wide counter whenever this transform's local placement or parent
  // changes, so the largest stamp along a chain of parents changes whenever anything on it moves.
  // Lets the physics world skip colliders that stood still. Main thread only.
  uint64_t changeStamp() const { return changeStamp_; }
  // The largest stamp of anything below this transform, itself included: it changes whenever
  // this transform or one of its descendants is moved, or a child comes or goes. On a root it
  // tells whether anything of its whole tree moved.
  uint64_t subtreeStamp() const { return subtreeStamp_; }
  // The largest stamp along this transform and its parents: it changes whenever this
  // transform's place in the world may have changed.
  uint64_t placementStamp() const;

 private:
  friend class GameObject;

  void Touch() {
    changeStamp_ = ++lastChangeStamp_;
    StampUpward(changeStamp_);
  }
  // A child leaves: this tree changed though nothing in it moved.
  void TouchSubtree() { StampUpward(++lastChangeStamp_); }
  void StampUpward(uint64_t stamp);

  static inline uint64_t lastChangeStamp_ = 0;
  uint64_t changeStamp_ = ++lastChangeStamp_;
  uint64_t subtreeStamp_ = changeStamp_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
};

}  // namespace engine
