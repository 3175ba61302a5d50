#pragma once

#include <epoxy/gl.h>

#include "render/GlProgram.h"

namespace render {

// Stretches a picture drawn at a lower resolution (the 3-D scene under the frame budget or in
// light mode) over the whole framebuffer bound now, smoothed: one triangle that covers the
// screen, sampling the picture's texture. The software rasteriser takes several times longer
// for the same stretch through a framebuffer blit.
// Needs a current OpenGL 3.3 core context for its whole life.
class SceneStretcher {
 public:
  SceneStretcher();
  ~SceneStretcher();
  SceneStretcher(const SceneStretcher&) = delete;
  SceneStretcher& operator=(const SceneStretcher&) = delete;

  // Covers the bound framebuffer's viewport with the texture; depth, blending and culling off.
  void Draw(GLuint texture) const;

 private:
  GlProgram program_;
  GLuint vertexArray_ = 0;  // none of its own: the triangle's corners come from the vertex index
};

}  // namespace render
