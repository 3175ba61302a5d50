/*
 * Stores each object's placement relative to its parent and works out world values on demand by
 * walking up the parents, caching none of them. Setters of world values first convert into the
 * parent's space, then store the local value and call Touch, which stamps this transform and its
 * ancestors so that users of the stamps notice the change. A new setter must do the same. The
 * child lists and their order belong to GameObject, and the hierarchy methods here read them or
 * forward to it.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {
Transform::Transform() { SkipFrameCallbacks(); }

// For example (4, 6, 8) divided by (2, 0, 4) gives (2, 6, 2).
glm::vec3 Transform::DivideByScale(const glm::vec3& value, const glm::vec3& scale) {
  glm::vec3 out;
  for (int i = 0; i < 3; ++i) out[i] = scale[i] != 0.0f ? value[i] / scale[i] : value[i];
  return out;
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
  localRotation_ = glm::normalize(rotation);
  Touch();
}

// Overwriting is enough to keep the largest stamp, because each stamp comes fresh from a counter
// that only grows. The gameObject() test ends the walk at a transform not attached to an object,
// where parent() would dereference null.
void Transform::StampUpward(uint64_t stamp) {
  for (Transform* t = this; t; t = t->gameObject() ? t->parent() : nullptr) t->subtreeStamp_ = stamp;
}

// With stamps 12 here, 40 on the parent and 7 above it, the result is 40; moving the topmost one
// next gives it a newer stamp, which then wins.
uint64_t Transform::placementStamp() const {
  uint64_t stamp = changeStamp_;
  for (const Transform* up = parent(); up; up = up->parent()) stamp = std::max(stamp, up->changeStamp_);
  return stamp;
}

Transform* Transform::parent() const {
  const GameObject* p = gameObject()->parent();
  return p ? p->transform() : nullptr;
}

glm::mat4 Transform::localToWorldMatrix() const {
  // The rightmost factor acts first: scale, then rotation, then translation. With scale 2, a 90
  // degree turn about Y and position (0, 0, 10), the point (1, 0, 0) becomes (2, 0, 0), then (0,
  // 0, -2), then (0, 0, 8).
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1.0f), localScale_);
  const Transform* p = parent();
  return p ? p->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& position) {
  const Transform* p = parent();
  localPosition_ = p ? p->InverseTransformPoint(position) : position;
  Touch();
}

glm::quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& rotation) {
  const Transform* p = parent();
  // World rotation is parent times local, so the parent's inverse goes on the left. Under a parent
  // turned 30 degrees about Y, asking for 90 stores 60. Normalising keeps rounding errors from
  // building up.
  localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * rotation : rotation);
  Touch();
}

// Multiplies the scales axis by axis and ignores the rotations between levels, so it is only
// approximate when a rotated child sits under an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

// Positive x tilts forward downwards: (90, 0, 0) turns +Z to -Y, while (0, 90, 0) turns it to +X.
glm::quat Transform::EulerToRotation(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  localRotation_ = EulerToRotation(degrees);
  Touch();
}
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToRotation(degrees)); }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

void Transform::LookAt(const glm::vec3& point, const glm::vec3& worldUp) {
  const glm::vec3 direction = point - position();
  const float length = glm::length(direction);
  // A point at the transform's own position gives no direction, so the rotation is kept.
  if (length < 1e-6f) return;
  const glm::vec3 dir = direction / length;
  glm::vec3 upHint = worldUp;
  // An up hint parallel to the direction, or of zero length, leaves the sideways axis undefined.
  // Looking straight up with the default hint therefore switches to +Z.
  if (glm::length(glm::cross(dir, upHint)) < 1e-6f)
    upHint = std::abs(dir.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
  SetRotation(glm::quatLookAtLH(dir, glm::normalize(upHint)));
}

void Transform::Rotate(const glm::vec3& axis, float degrees) {
  // Normalising a zero axis would put NaN into the rotation.
  if (glm::length(axis) < 1e-6f) return;
  localRotation_ = glm::normalize(localRotation_ * glm::angleAxis(glm::radians(degrees), glm::normalize(axis)));
  Touch();
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

// Undoes one level at a time, outermost parent first, and within a level reverses the matrix
// order: translation, rotation, scale. Dividing by the scale instead of inverting a matrix keeps
// an axis of zero scale finite.
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
  const Transform* p = parent();
  const glm::vec3 inParent = p ? p->InverseTransformPoint(worldPoint) : worldPoint;
  return DivideByScale(glm::inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

// Only rotation applies, so position and scale have no effect and the length is kept.
glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const { return rotation() * localDirection; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& worldDirection) const {
  return glm::inverse(rotation()) * worldDirection;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  gameObject()->Reparent(newParent ? newParent->gameObject() : nullptr, worldPositionStays);
}

size_t Transform::childCount() const { return gameObject()->children_.size(); }

Transform* Transform::GetChild(size_t index) const {
  const auto& children = gameObject()->children_;
  return index < children.size() ? children[index]->transform() : nullptr;
}

// Takes one name per turn and descends into the first child that bears it. There is no
// backtracking: if the first "Body" has no "Arm", a second "Body" is not tried. A trailing slash
// is ignored, so "Body/" finds "Body".
Transform* Transform::Find(std::string_view childPath) const {
  const Transform* current = this;
  while (!childPath.empty()) {
    const size_t slash = childPath.find('/');
    const std::string_view part = childPath.substr(0, slash);
    childPath = slash == std::string_view::npos ? std::string_view() : childPath.substr(slash + 1);
    const Transform* next = nullptr;
    for (const auto& child : current->gameObject()->children_) {
      if (child->name() == part) {
        next = child->transform();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  // An empty path never leaves this transform and yields null.
  return current == this ? nullptr : const_cast<Transform*>(current);
}

// A transform counts as a child of itself; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent()) {
    if (t == ancestor) return true;
  }
  return false;
}

size_t Transform::GetSiblingIndex() const { return gameObject()->SiblingIndex(); }
void Transform::SetSiblingIndex(size_t index) { gameObject()->MoveToSiblingIndex(index); }
void Transform::SetAsLastSibling() { gameObject()->MoveToSiblingIndex(static_cast<size_t>(-1)); }

}  // namespace engine
