/*
 * Builds an off-screen target from a colour texture and, if asked, a depth renderbuffer, then
 * switches drawing between it and the window. The constructor ends with framebuffer 0 bound, so
 * Bind has to come before drawing into the target.
 */
#include "render/FrameBuffer.h"

#include <stdexcept>
#include <string>

#include "render/GlTexture.h"

namespace render {

FrameBuffer::FrameBuffer(int width, int height, int depthBits) : width_(width), height_(height) {
  colorTexture_ = GlTexture::CreateRgba(width, height, nullptr);

  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
  if (depthBits > 0) {
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    // A request of 1 to 16 bits gets 16, and a larger one gets 24, so 32 also gives 24.
    glRenderbufferStorage(GL_RENDERBUFFER, depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
  }
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The destructor does not run when a constructor throws, so the objects are deleted here.
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &colorTexture_);
    if (depthBuffer_ != 0) glDeleteRenderbuffers(1, &depthBuffer_);
    throw std::runtime_error("framebuffer incomplete: status " + std::to_string(status));
  }
}

FrameBuffer::~FrameBuffer() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &colorTexture_);
  if (depthBuffer_ != 0) glDeleteRenderbuffers(1, &depthBuffer_);
}

void FrameBuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
}

// The viewport keeps the size that Bind set.
void FrameBuffer::BindScreen() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

}  // namespace render
