/*
 * Keeps a picture as one row-by-row buffer of RGBA bytes, with colour not multiplied by alpha, and
 * offers pixel access, compositing, flipping, counting and PNG files on top of it. Colours pass in
 * and out as floats of 0..1: Get divides the bytes by 255, Set rounds them back through ToByte,
 * and Blend reads, mixes and writes through these two. Pixels outside the picture read as clear
 * and ignore writes, so shapes may hang over its edges.
 */
#include "render/PixelImage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

#include <stb_image.h>
#include <stb_image_write.h>
#include <glm/vec3.hpp>

namespace render {
namespace {

std::uint8_t ToByte(float value) {
  // Clamped first, as a value past 1 would not fit a byte, then rounded to the nearest: 0.5 gives
  // 127.5, stored as 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

PixelImage::PixelImage(int width, int height, glm::vec4 fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), bytes_(static_cast<size_t>(width_) * height_ * 4) {
  const std::uint8_t rgba[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  for (size_t i = 0; i < bytes_.size(); ++i) bytes_[i] = rgba[i % 4];
}

glm::vec4 PixelImage::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec4(0.0f);
  const size_t i = Index(x, y);
  return glm::vec4(bytes_[i], bytes_[i + 1], bytes_[i + 2], bytes_[i + 3]) / 255.0f;
}

void PixelImage::Set(int x, int y, glm::vec4 color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const size_t i = Index(x, y);
  bytes_[i] = ToByte(color.r);
  bytes_[i + 1] = ToByte(color.g);
  bytes_[i + 2] = ToByte(color.b);
  bytes_[i + 3] = ToByte(color.a);
}

void PixelImage::Blend(int x, int y, glm::vec4 color, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
  if (a <= 0.0f) return;
  const glm::vec4 under = Get(x, y);
  const float outAlpha = a + under.a * (1.0f - a);
  glm::vec3 rgb(color);
  // Dividing by the new alpha undoes the weighting, since stored colour is not multiplied by
  // alpha. Over a clear pixel the result is `color` itself, without a dark fringe; white with a =
  // 0.5 over opaque black gives mid grey with alpha 1.
  if (outAlpha > 0.0f) rgb = (glm::vec3(color) * a + glm::vec3(under) * under.a * (1.0f - a)) / outAlpha;
  Set(x, y, glm::vec4(rgb, outAlpha));
}

void PixelImage::FlipRows() {
  const size_t rowBytes = static_cast<size_t>(width_) * 4;
  // Swaps rows from the outside in; with an odd height the middle row stays, and an empty picture
  // never enters the loop.
  for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(bytes_.begin() + static_cast<std::ptrdiff_t>(top * rowBytes),
                     bytes_.begin() + static_cast<std::ptrdiff_t>((top + 1) * rowBytes),
                     bytes_.begin() + static_cast<std::ptrdiff_t>(bottom * rowBytes));
  }
}

int PixelImage::CountDiffering(int x0, int y0, int x1, int y1, int tolerance) const {
  x0 = std::clamp(x0, 0, width_), x1 = std::clamp(x1, 0, width_);
  y0 = std::clamp(y0, 0, height_), y1 = std::clamp(y1, 0, height_);
  if (x0 >= x1 || y0 >= y1) return 0;
  // The reference pixel is the corner of the clamped area, not of the one asked for.
  const size_t first = Index(x0, y0);
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const size_t i = Index(x, y);
      for (int c = 0; c < 4; ++c) {
        if (std::abs(int(bytes_[i + c]) - int(bytes_[first + c])) > tolerance) {
          ++count;
          break;
        }
      }
    }
  }
  return count;
}

int PixelImage::CountDistinctColors(int limit) const {
  std::unordered_set<std::uint32_t> colours;
  for (size_t i = 0; i + 3 < bytes_.size(); i += 4) {
    colours.insert(std::uint32_t(bytes_[i]) | std::uint32_t(bytes_[i + 1]) << 8 | std::uint32_t(bytes_[i + 2]) << 16 |
                   std::uint32_t(bytes_[i + 3]) << 24);
    // Stopping here means a result equal to `limit` (1 or more) reads as "at least that many".
    if (static_cast<int>(colours.size()) >= limit) break;
  }
  return static_cast<int>(colours.size());
}

bool PixelImage::WritePng(const std::string& path, std::string& error) const {
  if (empty()) {
    error = "the picture is empty";
    return false;
  }
  if (stbi_write_png(path.c_str(), width_, height_, 4, bytes_.data(), width_ * 4) == 0) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

PixelImage PixelImage::ReadPng(const std::string& path) {
  int w = 0, h = 0, channels = 0;
  // Asking for 4 channels makes every file arrive as RGBA, opaque where it has no alpha, which the
  // copy below relies on.
  std::uint8_t* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (data == nullptr) return {};
  PixelImage image(w, h);
  std::copy(data, data + static_cast<size_t>(w) * h * 4, image.bytes_.begin());
  stbi_image_free(data);
  return image;
}

}  // namespace render
