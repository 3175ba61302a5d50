#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/UiPaintList.h"
#include "render/FrameBudget.h"
#include "render/FrameBuffer.h"
#include "render/FrameFences.h"
#include "render/ModelThumbnails.h"
#include "render/PixelImage.h"
#include "render/RenderTargetCache.h"
#include "render/SceneFrame.h"
#include "render/SceneRenderer.h"
#include "render/SceneStretcher.h"
#include "render/UiFont.h"
#include "render/UiRenderer.h"

namespace render {

// Draws whole frames: every camera's scene pass (render textures first), then the UI on top.
// Needs the window's OpenGL context to be current for its whole life.
//
//   render::Renderer renderer;
//   renderer.RenderFrame(scene, ui, window->DrawableSize(), 1 / 60.0f);
//   window->Swap();
class Renderer {
 public:
  struct Timings {
    double sceneSeconds = 0.0;
    double uiSeconds = 0.0;
  };

  explicit Renderer(std::string fontPath = UiFont::DefaultPath());

  void RenderFrame(const SceneFrame& scene, const engine::UiPaintList& ui, glm::ivec2 screenSize, float deltaSeconds);
  // Draws into an off-screen picture of this size instead of the window (zero size: the window
  // again). Screenshots of any size come from there.
  void SetOffscreenSize(glm::ivec2 size);
  // Shows the off-screen frame in the window: black all over the window's `screenSize`, the
  // frame in `area` (x, y from the bottom left, width, height).
  void PresentOffscreen(glm::ivec2 screenSize, glm::ivec4 area) const;
  // The last frame as the player sees it (top row first, opaque). Call before swapping.
  PixelImage ReadFrame(glm::ivec2 screenSize) const;
  // Ends the frame: marks it with a fence and waits only until the frame before it has been
  // drawn, so the next frame is prepared while this one is still being drawn. Once a frame, it
  // keeps the driver's queue, and with it the process's memory, from piling up where nothing
  // else would flush it (an off-screen frame is never swapped).
  void FinishFrame();

  // With this on, each part of the frame waits for the GPU, so Timings show the full cost.
  void SetMeasureGpu(bool on) { measureGpu_ = on; }
  const Timings& lastTimings() const { return timings_; }
  size_t lastDrawCalls() const { return drawCalls_; }
  // The pixels the last frame's 3-D scene was drawn at: the frame's own size, or less in light
  // mode (RenderSettings::Quality::resolutionScale) or to stay within the frame budget,
  // stretched to the frame afterwards.
  glm::ivec2 lastSceneSize() const { return sceneSize_; }
  // The fraction of the frame's resolution the last frame's 3-D scene was drawn at.
  float lastSceneScale() const { return sceneScale_; }

  // On: the scene's resolution follows the frame budget, fed with each frame's measured work
  // (ReportFrameWork). Off (the default, as for screenshots): only light mode lowers it.
  void SetFrameBudget(bool on) { budgetOn_ = on; }
  void ReportFrameWork(double seconds) { budget_.Report(seconds); }
  RenderTargetCache& renderTargets() { return renderTargets_; }
  ModelThumbnails& thumbnails() { return thumbnails_; }
  const UiRenderer& ui() const { return ui_; }

 private:
  void BindScreen() const;
  glm::ivec2 FrameSize(glm::ivec2 screenSize) const;
  void DrawScene(const SceneFrame& scene, glm::ivec2 frameSize);
  float SceneScale() const;
  static glm::ivec2 Scaled(glm::ivec2 frameSize, float scale);
  // Where the screen's cameras draw: the frame itself, or the smaller light-mode picture.
  void BindSceneTarget() const;
  void StretchSceneToFrame(glm::ivec2 frameSize) const;

  RenderTargetCache renderTargets_;
  SceneRenderer scene_;
  SceneStretcher stretcher_;
  ModelThumbnails thumbnails_;  // before ui_, which paints with it
  UiRenderer ui_;
  std::unique_ptr<FrameBuffer> offscreen_;
  std::unique_ptr<FrameBuffer> reducedScene_;
  FrameFences fences_;
  glm::ivec2 sceneSize_{0, 0};
  float sceneScale_ = 1.0f;
  FrameBudget budget_;
  bool budgetOn_ = false;
  bool measureGpu_ = false;
  Timings timings_;
  size_t drawCalls_ = 0;
};

}  // namespace render
