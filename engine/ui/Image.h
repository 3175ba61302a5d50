#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (or a plain box of its colour when it has none) stretched over its rectangle.
// A Filled image shows only `fillAmount` of itself, cut by `fillMethod` from `fillOrigin`
// (timer rings and gauges).
//
//   auto* gauge = object->AddComponent<engine::Image>();
//   gauge->SetSprite(engine::Sprite::Named("Gauge/Bar"));
//   gauge->SetType(engine::Image::Type::Filled);
//   gauge->SetFillMethod(engine::UiFillMethod::Horizontal);
//   gauge->SetFillAmount(0.25f);
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  // "" without a sprite.
  const std::string& spriteName() const;

  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  UiFillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(UiFillMethod method) { fillMethod_ = method; }
  UiFillOrigin fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(UiFillOrigin origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);

  // Without a sprite, paints the rectangle with its short sides fully rounded (a square as a
  // circle): a drawn shape with a smooth edge, far cheaper to draw than a round picture.
  bool rounded() const { return rounded_; }
  void SetRounded(bool rounded) { rounded_ = rounded; }

  // Sizes the rectangle to the sprite's own size.
  void SetNativeSize();

  // The "_MainColor" of the image's own material, added to its picture (ZorvUtil::AddColor).
  static constexpr const char* AddColorProperty = "_MainColor";

  void Paint(UiPaintList& list, const GraphicPaint& paint) const override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  UiFillMethod fillMethod_ = UiFillMethod::Radial360;
  UiFillOrigin fillOrigin_ = UiFillOrigin::Start;
  bool fillClockwise_ = true;
  float fillAmount_ = 1.0f;
  bool rounded_ = false;
};

}  // namespace engine
