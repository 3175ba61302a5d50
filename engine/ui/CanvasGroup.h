#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Controls a whole subtree of the UI at once: `alpha` multiplies the alpha of everything below
// (dialogs fade in and out with it), `interactable` false disables every selectable below, and
// `blocksRaycasts` false lets the pointer pass through the subtree to what lies behind.
// `ignoreParentGroups` makes the groups above it stop counting from here down.
class CanvasGroup final : public Component {
 public:
  CanvasGroup() { SkipFrameCallbacks(); }

  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

  // What the groups on the object and its ancestors allow there.
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);
  static float AlphaAt(const GameObject& object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
