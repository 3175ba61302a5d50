#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/UiPaintList.h"

namespace engine {

class RectTransform;
class Selectable;

// What the painter hands a graphic: its box in screen pixels (top left origin, as the paint
// list wants it), its final colour (colour x selectable tint, alpha x `fade`), `fade` itself
// (canvas-group alphas x the graphic's cross-fade) and the pixels per canvas unit at its scale
// (for font sizes).
struct GraphicPaint {
  UiBox box;
  Color color = Colors::White;
  float fade = 1.0f;
  float pixelsPerUnit = 1.0f;
};

// Something drawn in a UI rectangle. `raycastTarget` makes it catch the pointer: the topmost
// raycast target under the pointer receives presses, and nothing behind it does (an
// invisible full-screen image with raycastTarget is how a dialog blocks the screen behind it).
class Graphic : public Behaviour {
 public:
  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }
  // The graphic's own material, if any (see ZorvUtil::AddColor); none draws it plainly.
  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
  // A fade its owner controls (a toggle hides its checkmark with 0): multiplies the alpha.
  float crossFadeAlpha() const { return crossFadeAlpha_; }
  void SetCrossFadeAlpha(float alpha) { crossFadeAlpha_ = alpha; }

  RectTransform* rectTransform() const;
  // The selectable whose state tints this graphic (set by Selectable::SetTargetGraphic).
  Selectable* tintSource() const { return tintSource_.get(); }
  void SetTintSource(Selectable* source);

  virtual void Paint(UiPaintList& list, const GraphicPaint& paint) const = 0;

 protected:
  Graphic() { SkipFrameCallbacks(); }

 private:
  Color color_ = Colors::White;
  bool raycastTarget_ = true;
  float crossFadeAlpha_ = 1.0f;
  std::shared_ptr<Material> material_;
  Ref<Selectable> tintSource_;
};

}  // namespace engine
