#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

// A texture side beyond this is clamped here instead of failing later on the GPU.
constexpr int MaxTextureSide = 8192;

std::uint64_t NextRenderTextureId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::clamp(width, 1, MaxTextureSide)),
      height_(std::clamp(height, 1, MaxTextureSide)),
      depthBits_(depthBits <= 0 ? 0 : (depthBits <= 16 ? 16 : 24)),
      id_(NextRenderTextureId()) {}

}  // namespace engine
