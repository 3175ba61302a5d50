#pragma once

#include <memory>

#include <glm/vec4.hpp>

#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture (a camera's render texture) shown in a rectangle; `uvRect` (x, y, width, height)
// picks the part of the texture shown.
class RawImage : public Graphic {
 public:
  const std::shared_ptr<RenderTexture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<RenderTexture> texture) { texture_ = std::move(texture); }
  const glm::vec4& uvRect() const { return uvRect_; }
  void SetUvRect(const glm::vec4& uvRect) { uvRect_ = uvRect; }

  void Paint(UiPaintList& list, const GraphicPaint& paint) const override;

 private:
  std::shared_ptr<RenderTexture> texture_;
  glm::vec4 uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
