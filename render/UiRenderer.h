#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/UiPaintList.h"
#include "render/ModelThumbnails.h"
#include "render/RenderTargetCache.h"
#include "render/SolidQuadPainter.h"
#include "render/SpriteTextureCache.h"
#include "render/UiFont.h"
#include "render/UiPainter.h"

namespace render {

// Owns the ImGui context and its OpenGL back-end and paints UI paint lists with them. ImGui
// serves only as a 2-D triangle back-end: no widgets, no ImGui input.
class UiRenderer : public IUiTextureSource {
 public:
  // With `thumbnails`, model sprites show their models' pictures (else their drawn pictures).
  UiRenderer(std::string fontPath, RenderTargetCache& renderTargets, ModelThumbnails* thumbnails = nullptr);
  ~UiRenderer() override;
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Paints the list over whatever the bound framebuffer holds.
  void Paint(const engine::UiPaintList& list, glm::ivec2 screenSize, float deltaSeconds);

  const UiFont& font() const { return font_; }
  int fontRebuilds() const { return fontRebuilds_; }

  ImTextureID SpritePicture(const engine::Sprite& sprite) override;
  ImTextureID SpriteMask(const engine::Sprite& sprite) override;
  ImTextureID RenderTextureImage(const engine::RenderTexture& texture) override;

 private:
  void RebuildFontIfNeeded();

  ImGuiContext* context_ = nullptr;
  UiFont font_;
  SpriteTextureCache sprites_;
  std::unique_ptr<SolidQuadPainter> solidQuads_;  // made once the GL back-end is up
  RenderTargetCache& renderTargets_;
  ModelThumbnails* thumbnails_;
  int fontRebuilds_ = 0;
};

}  // namespace render
