/*
 * Builds the ready-made tweens for moving, scaling, turning, jumping and path following, plus
 * sequences and the calls that kill or count running tweens. Most shortcuts pick a getter and
 * setter or a space and pass them to a shared helper, which makes a Tweener from two closures: one
 * records the start value when the tween starts, the other applies a progress p. The helper names
 * the transform as the tween's target, which is what Kill searches by, and hands the tween to
 * Tween::Play.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine::tween {
namespace {

// A tween of one vector property of a transform, from its value at the start to `end`.
template <class Get, class Set>
Tween VectorTween(Transform& target, Get get, Set set, const glm::vec3& end, float duration) {
  // Both closures capture by value, so the start lives behind a shared pointer: what the first one
  // writes when the tween starts, the second one reads at each step.
  auto start = std::make_shared<glm::vec3>(0.0f);
  // The transform is held by reference and must be alive whenever a closure runs. The end is
  // copied, so the caller's vector may go away.
  auto core = std::make_shared<Tweener>(
      duration, [start, get, &target] { *start = get(target); },
      [start, set, end, &target](float p) { set(target, *start + (end - *start) * p); });
  core->SetTarget(&target);
  return Tween::Play(std::move(core));
}

// A tween of one axis of a vector property; the other axes keep whatever they are meanwhile.
template <class Get, class Set>
Tween AxisTween(Transform& target, Get get, Set set, int axis, float end, float duration) {
  auto start = std::make_shared<float>(0.0f);
  auto core = std::make_shared<Tweener>(
      duration, [start, get, axis, &target] { *start = get(target)[axis]; },
      [start, get, set, axis, end, &target](float p) {
        // The whole vector is read again at each step and just one axis replaced, so DOMoveX and
        // DOMoveY can run on one transform together without undoing each other.
        glm::vec3 value = get(target);
        // From 2 to 6, p = 0.25 gives 3. An overshooting ease passes p above 1 and carries the
        // value beyond the end.
        value[axis] = *start + (end - *start) * p;
        set(target, value);
      });
  core->SetTarget(&target);
  return Tween::Play(std::move(core));
}

// Plain functions, so that VectorTween and AxisTween can take any of these properties as a getter
// and setter pair.
glm::vec3 WorldPosition(const Transform& t) { return t.position(); }
void SetWorldPosition(Transform& t, const glm::vec3& v) { t.SetPosition(v); }
glm::vec3 LocalPosition(const Transform& t) { return t.localPosition(); }
void SetLocalPosition(Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); }
glm::vec3 LocalScale(const Transform& t) { return t.localScale(); }
void SetLocalScale(Transform& t, const glm::vec3& v) { t.SetLocalScale(v); }

Tween RotationTween(Transform& target, const glm::vec3& endDegrees, float duration, RotateMode mode, bool local) {
  struct From {
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 degrees{0.0f};
  };
  auto from = std::make_shared<From>();
  // A quaternion does not remember full turns: (0, 720, 0) becomes the same rotation as (0, 0, 0).
  // That is why the FastBeyond360 branch works from endDegrees instead.
  const glm::quat endRotation = Transform::EulerToRotation(endDegrees);
  auto read = [local](const Transform& t) { return local ? t.localRotation() : t.rotation(); };
  auto write = [local](Transform& t, const glm::quat& q) {
    if (local) {
      t.SetLocalRotation(q);
    } else {
      t.SetRotation(q);
    }
  };
  auto core = std::make_shared<Tweener>(
      duration,
      [from, read, &target] {
        from->rotation = read(target);
        // These angles are in [0, 360), and the end is measured from there: a start of -10 degrees
        // is read as 350, so an end of 370 turns by 20.
        from->degrees = EulerAnglesOf(from->rotation);
      },
      [from, write, mode, endRotation, endDegrees, &target](float p) {
        if (mode == RotateMode::FastBeyond360) {
          // From Y = 90 to 720, p = 0.5 gives Y = 405, a full turn and 45 degrees.
          write(target, Transform::EulerToRotation(from->degrees + (endDegrees - from->degrees) * p));
        } else {
          // glm::slerp takes the shorter of the two arcs between the rotations.
          write(target, glm::slerp(from->rotation, endRotation, p));
        }
      });
  core->SetTarget(&target);
  return Tween::Play(std::move(core));
}

Tween JumpTween(Transform& target, const glm::vec3& end, float jumpPower, int numJumps, float duration, bool local) {
  auto start = std::make_shared<glm::vec3>(0.0f);
  // Zero or a negative count still makes one jump.
  const int jumps = std::max(numJumps, 1);
  auto core = std::make_shared<Tweener>(
      duration, [start, local, &target] { *start = local ? target.localPosition() : target.position(); },
      [start, end, jumpPower, jumps, local, &target](float p) {
        glm::vec3 position = *start + (end - *start) * p;
        // Each jump is a parabola: up by jumpPower at its middle, back down at its end.
        const float phase = p * static_cast<float>(jumps);
        // At the end and beyond it the height added is 0, so an overshooting ease does not begin
        // another jump. With 2 jumps, p = 0.25 gives phase 0.5 and adds 4 * 0.5 * 0.5 = 1 times
        // jumpPower, the top of the first jump.
        const float inJump = p >= 1.0f ? 0.0f : phase - std::floor(phase);
        position.y += jumpPower * 4.0f * inJump * (1.0f - inJump);
        if (local) {
          target.SetLocalPosition(position);
        } else {
          target.SetPosition(position);
        }
      });
  core->SetTarget(&target);
  return Tween::Play(std::move(core));
}

Tween PathTween(Transform& target, std::vector<glm::vec3> waypoints, float duration, PathType type, int resolution,
                bool local) {
  // PathTweener's constructor sets the target itself, so no SetTarget is needed here.
  return Tween::Play(std::make_shared<PathTweener>(target, std::move(waypoints), duration, type, resolution, local));
}

}  // namespace

Tween DOMove(Transform& target, const glm::vec3& end, float duration) {
  return VectorTween(target, WorldPosition, SetWorldPosition, end, duration);
}
Tween DOMoveX(Transform& target, float end, float duration) {
  // The axis is the index into the vector: 0 for x, 1 for y, 2 for z.
  return AxisTween(target, WorldPosition, SetWorldPosition, 0, end, duration);
}
Tween DOMoveY(Transform& target, float end, float duration) {
  return AxisTween(target, WorldPosition, SetWorldPosition, 1, end, duration);
}
Tween DOMoveZ(Transform& target, float end, float duration) {
  return AxisTween(target, WorldPosition, SetWorldPosition, 2, end, duration);
}
Tween DOLocalMove(Transform& target, const glm::vec3& end, float duration) {
  return VectorTween(target, LocalPosition, SetLocalPosition, end, duration);
}
Tween DOLocalMoveX(Transform& target, float end, float duration) {
  return AxisTween(target, LocalPosition, SetLocalPosition, 0, end, duration);
}
Tween DOLocalMoveY(Transform& target, float end, float duration) {
  return AxisTween(target, LocalPosition, SetLocalPosition, 1, end, duration);
}
Tween DOLocalMoveZ(Transform& target, float end, float duration) {
  return AxisTween(target, LocalPosition, SetLocalPosition, 2, end, duration);
}
Tween DOScale(Transform& target, const glm::vec3& end, float duration) {
  return VectorTween(target, LocalScale, SetLocalScale, end, duration);
}
Tween DOScale(Transform& target, float end, float duration) { return DOScale(target, glm::vec3(end), duration); }

Tween DORotate(Transform& target, const glm::vec3& endDegrees, float duration, RotateMode mode) {
  return RotationTween(target, endDegrees, duration, mode, false);
}
Tween DOLocalRotate(Transform& target, const glm::vec3& endDegrees, float duration, RotateMode mode) {
  return RotationTween(target, endDegrees, duration, mode, true);
}

Tween DOPath(Transform& target, std::vector<glm::vec3> waypoints, float duration, PathType type, int resolution) {
  return PathTween(target, std::move(waypoints), duration, type, resolution, false);
}
Tween DOLocalPath(Transform& target, std::vector<glm::vec3> waypoints, float duration, PathType type, int resolution) {
  return PathTween(target, std::move(waypoints), duration, type, resolution, true);
}

Tween DOJump(Transform& target, const glm::vec3& end, float jumpPower, int numJumps, float duration) {
  return JumpTween(target, end, jumpPower, numJumps, duration, false);
}
Tween DOLocalJump(Transform& target, const glm::vec3& end, float jumpPower, int numJumps, float duration) {
  return JumpTween(target, end, jumpPower, numJumps, duration, true);
}

Sequence DOSequence() {
  auto core = std::make_shared<SequenceCore>();
  // The handle has to be made before core is moved into Play, since core is null afterwards.
  Sequence handle(core);
  Tween::Play(std::move(core));
  return handle;
}

int Kill(const Object* target, bool complete) {
  TweenManager* manager = TweenManager::ForCurrentRuntime();
  // Without a manager for the current runtime nothing can be running, so the answer is 0.
  return manager ? manager->KillTweensOf(target, complete) : 0;
}

size_t ActiveTweenCount() {
  TweenManager* manager = TweenManager::ForCurrentRuntime();
  return manager ? manager->activeCount() : 0;
}

glm::vec3 EulerAnglesOf(const glm::quat& rotation) {
  // rotation = Ry * Rx * Rz; m[column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // Rounding can push the matrix entry slightly past 1, where asin would return NaN.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y = 0;
  float z = 0;
  // Both atan2 pairs share the factor cos X, which vanishes as X nears 90 degrees. The limit of
  // 0.9999 switches to the other branch within about 0.8 degrees of it, before the pairs become
  // mostly rounding noise.
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: Y and Z turn about the same axis; put it all in Y.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  // fmod keeps the sign, so negative angles get a full turn added: -30 becomes 330. Values just
  // under 360 snap to 0; otherwise a tiny negative rounding error would read as almost a full
  // turn, and a FastBeyond360 tween to 0 would spin all the way back.
  auto wrap = [](float radians) {
    float degrees = glm::degrees(radians);
    degrees = std::fmod(degrees, 360.0f);
    if (degrees < 0) degrees += 360.0f;
    if (degrees >= 359.9995f) degrees = 0;
    return degrees;
  };
  // X comes from asin and so lies within 90 degrees of level before wrapping. A rotation made from
  // (100, 0, 0) therefore comes back as the equal (80, 180, 180).
  return {wrap(x), wrap(y), wrap(z)};
}

}  // namespace engine::tween
