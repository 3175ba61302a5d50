#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/PathTweener.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace engine::tween {

enum class RotateMode {
  Fast,           // the shortest way to the end rotation
  FastBeyond360,  // the Euler angles themselves are tweened, so (0, 720, 0) turns twice
};

// Shortcut tweens of a transform. Each starts from the transform's value when it starts playing
// and stops by itself once the transform is destroyed.
Tween DOMove(Transform& target, const glm::vec3& end, float duration);
Tween DOMoveX(Transform& target, float end, float duration);
Tween DOMoveY(Transform& target, float end, float duration);
Tween DOMoveZ(Transform& target, float end, float duration);
Tween DOLocalMove(Transform& target, const glm::vec3& end, float duration);
Tween DOLocalMoveX(Transform& target, float end, float duration);
Tween DOLocalMoveY(Transform& target, float end, float duration);
Tween DOLocalMoveZ(Transform& target, float end, float duration);
// Local scale.
Tween DOScale(Transform& target, const glm::vec3& end, float duration);
Tween DOScale(Transform& target, float end, float duration);
// Euler angles in degrees, in the transform's convention.
Tween DORotate(Transform& target, const glm::vec3& endDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& target, const glm::vec3& endDegrees, float duration, RotateMode mode = RotateMode::Fast);
// From where the transform is, through the waypoints, at constant speed.
Tween DOPath(Transform& target, std::vector<glm::vec3> waypoints, float duration, PathType type = PathType::CatmullRom,
             int resolution = 10);
Tween DOLocalPath(Transform& target, std::vector<glm::vec3> waypoints, float duration,
                  PathType type = PathType::CatmullRom, int resolution = 10);
// X and Z move straight to the end while Y rises by jumpPower and falls back once per jump.
Tween DOJump(Transform& target, const glm::vec3& end, float jumpPower, int numJumps, float duration);
Tween DOLocalJump(Transform& target, const glm::vec3& end, float jumpPower, int numJumps, float duration);

// A new, empty sequence.
Sequence DOSequence();
// Kills every running tween of this target (a transform, a component); returns how many.
int Kill(const Object* target, bool complete = false);
// Tweens of the current runtime that are running on their own (sequences count once).
size_t ActiveTweenCount();

// The Euler angles (degrees, each in [0, 360)) that give this rotation in the transform's
// convention (Z, then X, then Y).
glm::vec3 EulerAnglesOf(const glm::quat& rotation);

}  // namespace engine::tween
