#pragma once

#include <epoxy/gl.h>

namespace render {

// The game's one kind of texture: RGBA8, linear filtering, edges clamped.
class GlTexture {
 public:
  // Makes a texture of that size from tightly packed RGBA rows, or leaves it undefined when
  // `rgba` is null (a render target). The caller owns it (glDeleteTextures).
  static GLuint CreateRgba(int width, int height, const unsigned char* rgba);
};

}  // namespace render
