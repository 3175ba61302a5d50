#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;

// A scroll list: `content` moves inside `viewport` (by default the scroll list's own rectangle;
// put a RectMask2D on it to clip the rows). Dragging moves the content along the enabled axes,
// held inside the viewport. The normalised position says where the content is: vertically 1
// shows its top and 0 its bottom; horizontally 0 shows its left edge and 1 its right edge.
// Content no taller than the viewport rests at the top.
//
// Built as the game's lists are: an object "Viewport" below the scroll list, an object
// "Content" below the viewport with the rows as its children. Unless set, the viewport and the
// content are those two objects when they exist.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  static constexpr const char* ViewportName = "Viewport";
  static constexpr const char* ContentName = "Content";

  ScrollRect() { SkipFrameCallbacks(); }

  UiEvent<glm::vec2> onValueChanged;

  RectTransform* content() const;
  void SetContent(RectTransform* content) { content_ = content; }
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool vertical) { vertical_ = vertical; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }

  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  // Clamped to 0..1; tells onValueChanged when the content moved.
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
  bool isDragging() const { return dragging_; }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

 private:
  // The content's box in the viewport's own space, and the viewport's rectangle.
  bool Bounds(UiRect& view, UiRect& box) const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(int axis, float value);
  // Moves the content by an offset given in the viewport's own space.
  void MoveContent(glm::vec2 viewportOffset);
  void KeepInside();
  glm::vec2 normalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool vertical_ = true;
  bool horizontal_ = false;
  bool dragging_ = false;
  glm::vec2 dragStartPointer_{0.0f};
  glm::vec2 dragStartContent_{0.0f};
  glm::vec2 restingPosition_{0.0f, 1.0f};  // reported while the content cannot scroll
};

}  // namespace engine
