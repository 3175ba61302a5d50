/*
 * Draws the camera passes of a frame, stretches the 3-D scene to the frame if it was drawn
 * smaller, then paints the UI on top at the frame's own resolution. Drawing and reading back both
 * reach the frame through the member BindScreen, which picks the off-screen picture when one is
 * set and the window otherwise. DrawScene settles the scene's scale and size first, since the
 * smaller picture and the passes depend on them.
 */
#include "render/Renderer.h"

#include <chrono>
#include <utility>

#include <algorithm>
#include <cmath>

#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"

namespace render {
namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// Members are built in the header's order, so renderTargets_, scene_ and thumbnails_ must stay
// declared before the members that receive them here.
Renderer::Renderer(std::string fontPath)
    : thumbnails_(scene_), ui_(std::move(fontPath), renderTargets_, &thumbnails_) {}

void Renderer::SetOffscreenSize(glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0) {
    offscreen_.reset();
    return;
  }
  // Asking again for the same size keeps the framebuffer and the picture in it.
  if (offscreen_ && offscreen_->width() == size.x && offscreen_->height() == size.y) return;
  offscreen_ = std::make_unique<FrameBuffer>(size.x, size.y, 24);
}

void Renderer::PresentOffscreen(glm::ivec2 screenSize, glm::ivec4 area) const {
  if (!offscreen_) return;
  FrameBuffer::BindScreen();
  glViewport(0, 0, screenSize.x, screenSize.y);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, offscreen_->id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The blit takes corners, not sizes: an area of (100, 50, 640, 360) fills from (100, 50) to
  // (740, 410).
  glBlitFramebuffer(0, 0, offscreen_->width(), offscreen_->height(), area.x, area.y, area.x + area.z, area.y + area.w,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  FrameBuffer::BindScreen();
}

glm::ivec2 Renderer::FrameSize(glm::ivec2 screenSize) const {
  return offscreen_ ? glm::ivec2(offscreen_->width(), offscreen_->height()) : screenSize;
}

void Renderer::BindScreen() const {
  if (offscreen_) {
    offscreen_->Bind();
  } else {
    FrameBuffer::BindScreen();
  }
}

float Renderer::SceneScale() const {
  // Only the chosen scale is clamped; the budget then lowers it further, so 0.8 with a budget
  // scale of 0.5 gives 0.4.
  const float chosen = std::clamp(engine::RenderSettings::CurrentQuality().resolutionScale, 0.1f, 1.0f);
  return budgetOn_ ? chosen * budget_.scale() : chosen;
}

glm::ivec2 Renderer::Scaled(glm::ivec2 frameSize, float scale) {
  if (scale >= 1.0f) return frameSize;
  // Rounds to the nearest pixel but never to zero: 1280x720 at 0.75 gives 960x540, and a side of 3
  // at 0.1 gives 1.
  return {std::max(1, static_cast<int>(std::lround(static_cast<float>(frameSize.x) * scale))),
          std::max(1, static_cast<int>(std::lround(static_cast<float>(frameSize.y) * scale)))};
}

void Renderer::BindSceneTarget() const {
  if (reducedScene_) {
    reducedScene_->Bind();
  } else {
    BindScreen();
  }
}

void Renderer::StretchSceneToFrame(glm::ivec2 frameSize) const {
  BindScreen();
  glViewport(0, 0, frameSize.x, frameSize.y);
  stretcher_.Draw(reducedScene_->colorTexture());
}

void Renderer::DrawScene(const SceneFrame& scene, glm::ivec2 frameSize) {
  drawCalls_ = 0;
  sceneScale_ = SceneScale();
  sceneSize_ = Scaled(frameSize, sceneScale_);
  engine::RenderSettings::SetDrawnSceneScale(sceneScale_);
  // Compares sizes, not scales, because a scale just below 1 can round back to the full size
  // (0.999 of 400 is 400) and then needs no stretching.
  if (sceneSize_ == frameSize) {
    reducedScene_.reset();
  } else if (!reducedScene_ || reducedScene_->width() != sceneSize_.x || reducedScene_->height() != sceneSize_.y) {
    reducedScene_ = std::make_unique<FrameBuffer>(sceneSize_.x, sceneSize_.y, 24);
  }
  bool screenCleared = false;
  for (const ScenePass& pass : scene.passes) {
    if (pass.target != nullptr) {
      FrameBuffer* target = renderTargets_.Acquire(*pass.target);
      if (target == nullptr) continue;
      target->Bind();
      scene_.Draw(pass, scene.light, {target->width(), target->height()});
    } else {
      BindSceneTarget();
      scene_.Draw(pass, scene.light, sceneSize_);
      screenCleared = screenCleared || pass.camera.clearColorBuffer;
    }
    drawCalls_ += scene_.lastDrawCalls();
  }
  if (!screenCleared) {
    // No camera draws the screen: show black rather than last frame's leftovers.
    BindSceneTarget();
    glViewport(0, 0, sceneSize_.x, sceneSize_.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (reducedScene_) StretchSceneToFrame(frameSize);
}

void Renderer::RenderFrame(const SceneFrame& scene, const engine::UiPaintList& ui, glm::ivec2 screenSize,
                           float deltaSeconds) {
  const glm::ivec2 frameSize = FrameSize(screenSize);
  auto start = std::chrono::steady_clock::now();
  DrawScene(scene, frameSize);
  // The rasteriser threads of a software renderer start on the scene now, while this thread
  // lays out and submits the UI; otherwise they would wait for the swap.
  if (measureGpu_) {
    glFinish();
  } else {
    glFlush();
  }
  timings_.sceneSeconds = SecondsSince(start);

  start = std::chrono::steady_clock::now();
  // The scene may have left a render texture or the smaller picture bound, so the frame is bound
  // again before the UI.
  BindScreen();
  ui_.Paint(ui, frameSize, deltaSeconds);
  if (measureGpu_) glFinish();
  timings_.uiSeconds = SecondsSince(start);
  // Comes after the UI because this frees the framebuffers not used in the frame, and the UI also
  // works with these render targets.
  renderTargets_.EndFrame();
  if (offscreen_) FrameBuffer::BindScreen();
}

void Renderer::FinishFrame() { fences_.EndFrame(); }

PixelImage Renderer::ReadFrame(glm::ivec2 screenSize) const {
  const glm::ivec2 size = FrameSize(screenSize);
  PixelImage image(size.x, size.y);
  BindScreen();
  // The back buffer belongs to the window; an off-screen framebuffer has colour attachments
  // instead.
  if (!offscreen_) glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes().data());
  if (offscreen_) FrameBuffer::BindScreen();
  // OpenGL returns the bottom row first.
  image.FlipRows();
  auto& bytes = image.bytes();
  // Every fourth byte is alpha; blending can leave it below 255, which would make the saved
  // picture see-through.
  for (size_t i = 3; i < bytes.size(); i += 4) bytes[i] = 255;
  return image;
}

}  // namespace render
