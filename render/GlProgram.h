#pragma once

#include <string>
#include <string_view>

#include <epoxy/gl.h>

namespace render {

// A linked GLSL program. Compile and link errors are thrown as std::runtime_error with the
// driver's log, since a renderer without its shader cannot draw anything.
class GlProgram {
 public:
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
