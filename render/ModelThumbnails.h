#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

#include "engine/render/UiPaintList.h"
#include "render/FrameBuffer.h"
#include "render/PixelImage.h"
#include "render/SceneCollector.h"
#include "render/SceneRenderer.h"

namespace engine {
class Sprite;
}

namespace render {

// The pictures of model sprites (engine::Sprite::OfModel): the sprite's template is built apart
// from every scene, framed on its own bounds from a little above and to its right, and rendered
// once per picture size onto a clear background; the textures stay for the renderer's life.
// A silhouette is that same render darkened to one deep tone, a trace of its light and shade
// kept so its form still reads (its colours are not). Sizes go up in steps, so a cell and a dialog share nothing but a
// row of cells shares one render.
//
//   thumbnails.Prepare(paintList);              // before painting: renders what is new
//   GLuint texture = thumbnails.Picture(sprite);  // while painting
class ModelThumbnails {
 public:
  explicit ModelThumbnails(SceneRenderer& scene);
  ~ModelThumbnails();
  ModelThumbnails(const ModelThumbnails&) = delete;
  ModelThumbnails& operator=(const ModelThumbnails&) = delete;

  // Renders what the model sprites of the list need at the sizes they are painted, and
  // remembers each sprite's picture for this paint. Leaves the bound framebuffer as it found it.
  void Prepare(const engine::UiPaintList& list);
  // The sprite's picture (its silhouette when it asks for one) and its mask (white with its
  // alpha); 0 when its template cannot be found or shows nothing.
  GLuint Picture(const engine::Sprite& sprite);
  GLuint Mask(const engine::Sprite& sprite);

  // The picture of a template at a size, rendered on first use (tests and tools read it).
  const PixelImage& Image(const std::string& modelTemplate, int size);
  // How many renders have been made: one per template and size.
  int renders() const { return renders_; }
  // The picture size used for a box of this many pixels.
  static int SizeFor(glm::vec2 boxPixels);

 private:
  struct Entry {
    PixelImage image{1, 1};
    GLuint picture = 0;
    GLuint silhouette = 0;
    GLuint mask = 0;
  };
  Entry& Find(const std::string& modelTemplate, int size);
  Entry Render(const std::string& modelTemplate, int size);
  // Draws the instances framed into a square of `pixels` and reads it back.
  PixelImage Draw(const std::vector<DrawInstance>& instances, int pixels);
  FrameBuffer& Target(int pixels);

  SceneRenderer& scene_;
  SceneCollector collector_;
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<const engine::Sprite*, Entry*> chosen_;
  std::unordered_map<int, std::unique_ptr<FrameBuffer>> targets_;
  int renders_ = 0;
};

}  // namespace render
