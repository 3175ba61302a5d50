#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace render {

// An RGBA picture with 8 bits per channel, rows from the top.
class PixelImage {
 public:
  PixelImage() = default;
  PixelImage(int width, int height, glm::vec4 fill = glm::vec4(0.0f));

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::vector<std::uint8_t>& bytes() { return bytes_; }

  glm::vec4 Get(int x, int y) const;
  void Set(int x, int y, glm::vec4 color);
  // Draws `color` over the pixel with `coverage` (0..1) times its alpha.
  void Blend(int x, int y, glm::vec4 color, float coverage = 1.0f);

  void FlipRows();
  // Pixels whose colour differs from the first pixel of the area by more than `tolerance`
  // (0..255, any channel), counted in the rectangle [x0, x1) x [y0, y1).
  int CountDiffering(int x0, int y0, int x1, int y1, int tolerance = 8) const;
  int CountDistinctColors(int limit = 1 << 20) const;

  // Writes a PNG; returns false with `error` set when the file cannot be written.
  bool WritePng(const std::string& path, std::string& error) const;
  static PixelImage ReadPng(const std::string& path);

 private:
  size_t Index(int x, int y) const { return (static_cast<size_t>(y) * width_ + x) * 4; }
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace render
