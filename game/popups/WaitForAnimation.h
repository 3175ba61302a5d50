#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/routine/Wait.h"

// Keeps a routine waiting while an animator layer still plays the state it played when the wait
// began, until that state has played through once:
//
//   co_await WaitForAnimation(animator, 0);
//
// Released at once when the layer had no state, or when the animator has gone.
class WaitForAnimation {
 public:
  WaitForAnimation(engine::Animator* animator, int layerNo);

  bool keepWaiting() const;
  engine::Wait::Awaiter operator co_await() const;

 private:
  engine::Ref<engine::Animator> m_animator;
  int m_layerNo;
  int m_lastStateHash = 0;
};
