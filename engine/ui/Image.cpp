/*
 * Turns an image's settings into one paint command, a rounded box or a sprite image, and sizes its
 * rectangle to the sprite on request.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

const std::string& Image::spriteName() const {
  // Static, because the method returns a reference that must outlive the call.
  static const std::string none;
  return sprite_ ? sprite_->name() : none;
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  if (!sprite_) return;
  if (auto* rect = rectTransform()) {
    rect->SetSizeWithCurrentAnchors(0, sprite_->size().x);
    rect->SetSizeWithCurrentAnchors(1, sprite_->size().y);
  }
}

void Image::Paint(UiPaintList& list, const GraphicPaint& paint) const {
  // A sprite takes precedence over rounding. The radius is half the short side: an 80 x 20 box
  // gets 10.
  if (rounded_ && !sprite_) {
    const glm::vec2 size = paint.box.size();
    list.Add(UiPaintRect{paint.box, paint.color, std::min(size.x, size.y) / 2});
    return;
  }
  UiPaintImage image;
  image.box = paint.box;
  image.sprite = sprite_.get();
  image.color = paint.color;
  if (const auto& own = material()) {
    if (const auto added = own->FindColor(AddColorProperty)) image.addColor = *added;
  }
  image.filled = type_ == Type::Filled;
  image.fillMethod = fillMethod_;
  image.fillOrigin = fillOrigin_;
  image.fillAmount = fillAmount_;
  image.fillClockwise = fillClockwise_;
  list.Add(std::move(image));
}

}  // namespace engine
