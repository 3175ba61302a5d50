/*
 * Turns a pair of shader sources into a linked program, first adapting their version line to the
 * context's shading language. The constructor compiles the vertex stage, then the fragment stage,
 * and links them; a failure at any step releases what was made so far and throws with the driver's
 * log.
 */
#include "render/GlProgram.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace render {

namespace {

constexpr std::string_view kWrittenVersionLine = "#version 330 core";

// The shader's text for this context: its version line replaced by the context's.
std::string ForThisContext(std::string_view source) {
  // Text that does not begin with exactly this line passes through unchanged.
  if (!source.starts_with(kWrittenVersionLine) || kWrittenVersionLine == GlProgram::kVersionLine) {
    return std::string(source);
  }
  // The version directive has to stay first in the text, so the precision lines come after it as
  // part of the replacement.
  return std::string(GlProgram::kVersionLine) + std::string(source.substr(kWrittenVersionLine.size()));
}

}  // namespace

GLuint GlProgram::Compile(GLenum stage, std::string_view written) {
  const GLuint shader = glCreateShader(stage);
  const std::string source = ForThisContext(written);
  const char* text = source.data();
  const auto length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint logLength = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &logLength);
  // At least one zeroed byte, so that an empty log still reads as a terminated string.
  std::vector<char> log(static_cast<size_t>(std::max(logLength, 1)));
  glGetShaderInfoLog(shader, logLength, nullptr, log.data());
  glDeleteShader(shader);
  throw std::runtime_error(std::string("shader compile failed: ") + log.data());
}

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = 0;
  try {
    fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    glDeleteShader(vertex);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // A shader still attached is only marked for deletion and goes when the program does.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return;
  GLint logLength = 0;
  glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &logLength);
  std::vector<char> log(static_cast<size_t>(std::max(logLength, 1)));
  glGetProgramInfoLog(program_, logLength, nullptr, log.data());
  glDeleteProgram(program_);
  program_ = 0;
  throw std::runtime_error(std::string("shader link failed: ") + log.data());
}

GlProgram::~GlProgram() {
  if (program_ != 0) glDeleteProgram(program_);
}

}  // namespace render
