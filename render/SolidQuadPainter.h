#pragma once

#include <array>
#include <deque>

#include <epoxy/gl.h>
#include <imgui.h>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "render/GlProgram.h"

namespace render {

// Large plain-colour areas of the UI (a dialog's dimming blocker, full-screen panels) drawn by a
// callback in the ImGui draw list with an untextured shader: with a software rasteriser, filling
// half a million pixels through the textured UI shader costs a frame's worth of milliseconds.
// Small rectangles stay ordinary draw-list triangles.
class SolidQuadPainter {
 public:
  // Areas at least this many pixels large take the untextured path.
  static constexpr float LargeArea = 120000.0f;

  SolidQuadPainter();
  ~SolidQuadPainter();
  SolidQuadPainter(const SolidQuadPainter&) = delete;
  SolidQuadPainter& operator=(const SolidQuadPainter&) = delete;

  // Adds the quad (corners clockwise on screen) to the draw list, in its drawing order.
  void Add(ImDrawList& drawList, const std::array<glm::vec2, 4>& corners, glm::vec4 color);
  // Forgets the quads of the frame that was drawn.
  void EndFrame() { quads_.clear(); }

 private:
  struct Quad {
    SolidQuadPainter* painter;
    std::array<glm::vec2, 4> corners;
    glm::vec4 color;
  };
  static void Draw(const ImDrawList* list, const ImDrawCmd* command);
  void DrawQuad(const Quad& quad, const ImDrawCmd& command) const;

  GlProgram program_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  std::deque<Quad> quads_;  // stable addresses until the frame is drawn
};

}  // namespace render
