/*
 * Answers what the canvas groups on an object and its ancestors add up to: both permissions need
 * the consent of every group visited, and alphas multiply. All three queries share one upward
 * walk, computed afresh on each call.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Visits the groups that count at `object`, nearest first, until one ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit&& visit) {
  for (const GameObject* at = &object; at; at = at->parent()) {
    bool stop = false;
    for (CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
      visit(*group);
      // The flag is only acted on after the inner loop, so the other groups on the same object
      // still count.
      stop = stop || group->ignoreParentGroups();
    }
    if (stop) return;
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& group) { allowed = allowed && group.interactable(); });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& group) { allowed = allowed && group.blocksRaycasts(); });
  return allowed;
}

float CanvasGroup::AlphaAt(const GameObject& object) {
  float alpha = 1.0f;
  // Two groups at 0.5 give 0.25; with no group the result stays 1.
  ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group.alpha(); });
  return alpha;
}

}  // namespace engine
