/*
 * Keeps framebuffers by texture id, marking an entry as used whenever Acquire or Find returns it,
 * and EndFrame frees the unmarked ones.
 */
#include "render/RenderTargetCache.h"

namespace render {

FrameBuffer* RenderTargetCache::Acquire(const engine::RenderTexture& texture) {
  if (!texture.IsCreated()) return nullptr;
  Entry& entry = targets_[texture.id()];
  if (!entry.frameBuffer) {
    entry.frameBuffer = std::make_unique<FrameBuffer>(texture.width(), texture.height(), texture.depthBits());
  }
  entry.usedThisFrame = true;
  return entry.frameBuffer.get();
}

FrameBuffer* RenderTargetCache::Find(const engine::RenderTexture& texture) {
  if (!texture.IsCreated()) return nullptr;
  const auto found = targets_.find(texture.id());
  if (found == targets_.end()) return nullptr;
  found->second.usedThisFrame = true;
  return found->second.frameBuffer.get();
}

void RenderTargetCache::EndFrame() {
  // Erasing must come before the marks are cleared, or each framebuffer would look unused and be
  // freed every frame.
  std::erase_if(targets_, [](const auto& item) { return !item.second.usedThisFrame; });
  for (auto& [id, entry] : targets_) entry.usedThisFrame = false;
}

}  // namespace render
