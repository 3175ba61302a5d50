/*
 * Creates and keeps two GL textures per sprite name. Picture and Mask both go through Find, so
 * asking for either one creates both. Textures stay until the cache is destroyed, which needs the
 * GL context still current.
 */
#include "render/SpriteTextureCache.h"

#include "render/GlTexture.h"
#include "render/ProceduralPicture.h"

namespace render {

SpriteTextureCache::~SpriteTextureCache() {
  for (auto& [name, entry] : textures_) {
    glDeleteTextures(1, &entry.picture);
    glDeleteTextures(1, &entry.mask);
  }
}

GLuint SpriteTextureCache::Upload(int width, int height, const unsigned char* rgba) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // picture rows are packed without padding
  return GlTexture::CreateRgba(width, height, rgba);
}

SpriteTextureCache::Entry& SpriteTextureCache::Find(const std::string& name) {
  auto found = textures_.find(name);
  if (found != textures_.end()) return found->second;
  // Icons are drawn at 128, every other kind at 256.
  const bool large = ProceduralPicture::KindOf(name) != ProceduralPicture::Kind::Icon;
  PixelImage picture = ProceduralPicture::Draw(name, large ? 256 : 128);
  Entry entry;
  entry.picture = Upload(picture.width(), picture.height(), picture.bytes().data());
  auto& bytes = picture.bytes();
  // Overwrites the colours in place, so the picture must be uploaded before this. A pixel (200,
  // 40, 10, 128) becomes (255, 255, 255, 128).
  for (size_t i = 0; i + 3 < bytes.size(); i += 4) bytes[i] = bytes[i + 1] = bytes[i + 2] = 255;
  entry.mask = Upload(picture.width(), picture.height(), bytes.data());
  return textures_.emplace(name, entry).first->second;
}

GLuint SpriteTextureCache::Picture(const std::string& name) { return Find(name).picture; }
GLuint SpriteTextureCache::Mask(const std::string& name) { return Find(name).mask; }

}  // namespace render
