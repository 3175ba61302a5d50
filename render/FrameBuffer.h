#pragma once

#include <epoxy/gl.h>

namespace render {

// An off-screen colour texture with an optional depth buffer: the GPU side of a render texture,
// and the target of screenshots taken at a size other than the window's.
class FrameBuffer {
 public:
  FrameBuffer(int width, int height, int depthBits);
  ~FrameBuffer();
  FrameBuffer(const FrameBuffer&) = delete;
  FrameBuffer& operator=(const FrameBuffer&) = delete;

  void Bind() const;
  static void BindScreen();
  GLuint colorTexture() const { return colorTexture_; }
  GLuint id() const { return framebuffer_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_;
  int height_;
  GLuint framebuffer_ = 0;
  GLuint colorTexture_ = 0;
  GLuint depthBuffer_ = 0;
};

}  // namespace render
