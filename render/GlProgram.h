#pragma once

#include <string>
#include <string_view>

#include <epoxy/gl.h>

namespace render {

// A linked GLSL program. Compile and link errors are thrown as std::runtime_error with the
// driver's log, since a renderer without its shader cannot draw anything.
class GlProgram {
 public:
  // The shading language of the context the window opens: GLSL 3.30 core on the desktop, GLSL ES
  // 3.00 in the browser (WebGL2). Shaders are written in the first; the program turns their
  // version line into this one.
#ifdef __EMSCRIPTEN__
  static constexpr std::string_view kVersionLine = "#version 300 es\nprecision highp float;\nprecision highp int;";
#else
  static constexpr std::string_view kVersionLine = "#version 330 core";
#endif

  GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
  GLuint id() const { return program_; }

 private:
  static GLuint Compile(GLenum stage, std::string_view source);
  GLuint program_ = 0;
};

}  // namespace render
