/*
 * Fills the current viewport with a texture by drawing one oversized triangle whose corners the
 * vertex shader works out from the vertex number.
 */
#include "render/SceneStretcher.h"

namespace render {
namespace {

// Corners (-1,-1), (3,-1), (-1,3): one triangle whose inside holds the whole screen.
constexpr const char* VertexShader = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  vUv = corner * 0.5 + 0.5;
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

constexpr const char* FragmentShader = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uPicture;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uPicture, vUv).rgb, 1.0); }
)";

}  // namespace

// A core context does not draw without a vertex array bound, even when no attribute is read, so an
// empty one is kept.
SceneStretcher::SceneStretcher() : program_(VertexShader, FragmentShader) { glGenVertexArrays(1, &vertexArray_); }

SceneStretcher::~SceneStretcher() { glDeleteVertexArrays(1, &vertexArray_); }

// The viewport must be set beforehand. The switched-off states stay off afterwards, so later
// drawing has to enable what it needs.
void SceneStretcher::Draw(GLuint texture) const {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  program_.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glUniform1i(program_.Uniform("uPicture"), 0);
  glBindVertexArray(vertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace render
