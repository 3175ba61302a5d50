/*
 * Queues the texture, its chosen part and the final colour for painting, even without a texture.
 */
#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::Paint(UiPaintList& list, const GraphicPaint& paint) const {
  UiPaintTexture texture;
  texture.box = paint.box;
  texture.texture = texture_.get();
  texture.color = paint.color;
  texture.uvRect = uvRect_;
  list.Add(std::move(texture));
}

}  // namespace engine
