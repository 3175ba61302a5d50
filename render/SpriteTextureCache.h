#pragma once

#include <string>
#include <unordered_map>

#include <epoxy/gl.h>

namespace render {

// GL textures of the procedural sprite pictures, drawn once per name on first use. Each picture
// also has a mask (white with the picture's alpha) for adding a colour to an image.
class SpriteTextureCache {
 public:
  SpriteTextureCache() = default;
  ~SpriteTextureCache();
  SpriteTextureCache(const SpriteTextureCache&) = delete;
  SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;

  GLuint Picture(const std::string& name);
  GLuint Mask(const std::string& name);
  size_t size() const { return textures_.size(); }

 private:
  struct Entry {
    GLuint picture = 0;
    GLuint mask = 0;
  };
  Entry& Find(const std::string& name);
  static GLuint Upload(int width, int height, const unsigned char* rgba);
  std::unordered_map<std::string, Entry> textures_;
};

}  // namespace render
