/*
 * Draws single-colour quads from inside ImGui's rendering. Add stores a quad and queues a callback
 * pointing at it; when the UI back-end reaches that command, Draw finds the painter through the
 * quad and DrawQuad issues the GL calls. The painter must therefore outlive the rendering, and
 * EndFrame may run only after it.
 */
#include "render/SolidQuadPainter.h"

#include <glm/gtc/type_ptr.hpp>

namespace render {
namespace {

// Positions have their origin at the top left with y down, hence the negated y: on a 540x960
// screen (0, 0) becomes (-1, 1) and (540, 960) becomes (1, -1).
constexpr const char* VertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
uniform vec2 uScreenSize;
void main() {
  vec2 ndc = aPosition / uScreenSize * 2.0 - 1.0;
  gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

constexpr const char* FragmentShader = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

}  // namespace

SolidQuadPainter::SolidQuadPainter() : program_(VertexShader, FragmentShader) {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // Only reserves room for four corners; DrawQuad fills it for each quad.
  glBufferData(GL_ARRAY_BUFFER, sizeof(glm::vec2) * 4, nullptr, GL_STREAM_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
  glBindVertexArray(0);
}

SolidQuadPainter::~SolidQuadPainter() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void SolidQuadPainter::Add(ImDrawList& drawList, const std::array<glm::vec2, 4>& corners, glm::vec4 color) {
  // The callback keeps this element's address. A deque does not move its elements on push_back, as
  // a vector could.
  quads_.push_back({this, corners, color});
  drawList.AddCallback(&SolidQuadPainter::Draw, &quads_.back());
  // DrawQuad changes the program, vertex array and scissor, so the back-end is told to restore its
  // own state before the next command.
  drawList.AddCallback(ImDrawCallback_ResetRenderState, nullptr);
}

void SolidQuadPainter::Draw(const ImDrawList*, const ImDrawCmd* command) {
  const auto* quad = static_cast<const Quad*>(command->UserCallbackData);
  quad->painter->DrawQuad(*quad, *command);
}

void SolidQuadPainter::DrawQuad(const Quad& quad, const ImDrawCmd& command) const {
  const ImVec2 display = ImGui::GetDrawData()->DisplaySize;
  // The UI back-end sets the scissor per draw call; a callback sets its own from its clip rect.
  glEnable(GL_SCISSOR_TEST);
  // ClipRect holds left, top, right, bottom with y down, while GL measures from the bottom. On a
  // display 960 high, a clip from 100 to 300 starts at y = 660 and is 200 high. No framebuffer
  // scale is applied.
  glScissor(static_cast<GLint>(command.ClipRect.x), static_cast<GLint>(display.y - command.ClipRect.w),
            static_cast<GLsizei>(command.ClipRect.z - command.ClipRect.x),
            static_cast<GLsizei>(command.ClipRect.w - command.ClipRect.y));
  program_.Use();
  glUniform2f(program_.Uniform("uScreenSize"), display.x, display.y);
  glUniform4fv(program_.Uniform("uColor"), 1, glm::value_ptr(quad.color));
  glBindVertexArray(vertexArray_);
  // The vertex array does not remember this binding, so the upload below needs it made again.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // Corners in fan order: top left, top right, bottom right, bottom left.
  glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(glm::vec2) * 4, quad.corners.data());
  glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
  glBindVertexArray(0);
}

}  // namespace render
