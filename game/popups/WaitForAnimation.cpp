/*
 * Decides on each check whether the recorded state is still playing its first pass.
 */
#include "game/popups/WaitForAnimation.h"

WaitForAnimation::WaitForAnimation(engine::Animator* animator, int layerNo) : m_animator(animator), m_layerNo(layerNo) {
  if (animator) m_lastStateHash = animator->GetCurrentStateInfo(layerNo).fullPathHash;
}

bool WaitForAnimation::keepWaiting() const {
  const engine::Animator* animator = m_animator.get();
  if (!animator || m_lastStateHash == 0) return false;
  const engine::AnimatorStateInfo info = animator->GetCurrentStateInfo(m_layerNo);
  // A looping state also ends the wait, once its time reaches 1.0.
  return info.fullPathHash == m_lastStateHash && info.normalizedTime < 1.0f;
}

engine::Wait::Awaiter WaitForAnimation::operator co_await() const {
  // The lambda holds its own copy, so the wait can outlive this object.
  return engine::Wait::While([wait = *this] { return wait.keepWaiting(); });
}
