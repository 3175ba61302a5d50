#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/RectOffset.h"

namespace engine {

// Stacks the active children (each with a RectTransform) from the top down, in order, keeping
// each child's own height: a list's rows. It owns the children's anchors, pivot and position;
// with controlChildWidth they also get the full inner width. With fitHeight the group's own
// height follows its rows (the content of a scroll list). The layout is redone every frame
// before drawing (LateUpdate); Rebuild() does it at once.
class VerticalLayoutGroup : public Behaviour {
 public:
  enum class Alignment { Left, Center, Right };

  const RectOffset& padding() const { return padding_; }
  void SetPadding(const RectOffset& padding) { padding_ = padding; }
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  Alignment childAlignment() const { return alignment_; }
  void SetChildAlignment(Alignment alignment) { alignment_ = alignment; }
  bool controlChildWidth() const { return controlChildWidth_; }
  void SetControlChildWidth(bool control) { controlChildWidth_ = control; }
  bool fitHeight() const { return fitHeight_; }
  void SetFitHeight(bool fit) { fitHeight_ = fit; }

  void Rebuild();

 protected:
  void LateUpdate() override { Rebuild(); }

 private:
  RectOffset padding_;
  float spacing_ = 0.0f;
  Alignment alignment_ = Alignment::Center;
  bool controlChildWidth_ = false;
  bool fitHeight_ = false;
};

}  // namespace engine
