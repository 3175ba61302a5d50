#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/RenderTexture.h"
#include "render/FrameBuffer.h"

namespace render {

// One framebuffer per render texture in use. A texture that nothing drew or showed during a
// frame (released, destroyed or just unused) has its framebuffer freed at the end of the frame.
class RenderTargetCache {
 public:
  // The framebuffer for the texture, made on first use; null for a released texture.
  FrameBuffer* Acquire(const engine::RenderTexture& texture);
  // The framebuffer only if the texture was drawn into before.
  FrameBuffer* Find(const engine::RenderTexture& texture);
  void EndFrame();
  size_t size() const { return targets_.size(); }

 private:
  struct Entry {
    std::unique_ptr<FrameBuffer> frameBuffer;
    bool usedThisFrame = false;
  };
  std::unordered_map<std::uint64_t, Entry> targets_;
};

}  // namespace render
