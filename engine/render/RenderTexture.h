#pragma once

#include <cstdint>

namespace engine {

// A picture a camera renders into and an image shows (the skin dialogs show a 3-D model this
// way). Data only: the front-end keeps one framebuffer per live texture and frees it once the
// texture is released or destroyed.
//
//   auto texture = std::make_shared<engine::RenderTexture>(1024, 1024, 24);
//   camera->SetTargetTexture(texture);  rawImage->texture = texture;  ...  texture->Release();
class RenderTexture {
 public:
  RenderTexture(int width, int height, int depthBits = 24);
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  int depthBits() const { return depthBits_; }
  // Unique for the process, so a front-end can key its framebuffers by it.
  std::uint64_t id() const { return id_; }

  bool IsCreated() const { return !released_; }
  void Release() { released_ = true; }

 private:
  int width_;
  int height_;
  int depthBits_;
  std::uint64_t id_;
  bool released_ = false;
};

}  // namespace engine
