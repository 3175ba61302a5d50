/*
 * Turns the stand a little each frame, adding the reveal's pop and extra spin while its countdown
 * runs.
 */
#include "game/skin/SkinTurntable.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

constexpr float kPopFrom = 0.6f;
constexpr float kPopPeak = 1.15f;
constexpr float kPopPeakAt = 0.35f;

float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

// Small, past full size, then settling back to it.
float PopScale(float t) {
  // The scale runs from 0.6 at t = 0 to 1.15 at t = 0.35, then down to 1 at t = 1.
  if (t < kPopPeakAt) return glm::mix(kPopFrom, kPopPeak, t / kPopPeakAt);
  return glm::mix(kPopPeak, 1.0f, (t - kPopPeakAt) / (1.0f - kPopPeakAt));
}

}  // namespace

void SkinTurntable::Reveal() { revealLeft_ = kRevealSeconds; }

float SkinTurntable::RevealStep() {
  if (revealLeft_ <= 0) return 0;
  const float before = 1.0f - revealLeft_ / kRevealSeconds;
  // Stopping at exactly zero makes the last step end at full size.
  revealLeft_ = std::max(0.0f, revealLeft_ - engine::Time::deltaTime());
  const float after = 1.0f - revealLeft_ / kRevealSeconds;
  transform()->SetLocalScale(glm::vec3(PopScale(after)));
  // Only the progress since the last frame is added, so the steps sum to 360 degrees at any frame
  // rate; a first frame of 0.4 s turns 270.
  return 360.0f * (EaseOut(after) - EaseOut(before));
}

void SkinTurntable::Update() {
  const float degrees = degreesPerSecond * engine::Time::deltaTime() + RevealStep();
  engine::Transform* stand = transform();
  stand->SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)) * stand->localRotation());
}
