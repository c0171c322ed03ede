/*
 * Compiles a vertex and a fragment shader, links them into a GL program and owns that program
 * until destruction. Build must succeed before Use or Uniform make sense, and failures are logged
 * with the driver's message. All of it, the destructor included, makes GL calls and so needs a
 * current context.
 */
#include "engine/render/GlProgram.h"

#include <string>

#include <GL/glew.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

GLuint Compile(std::string_view label, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_FALSE) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
    Log::Error("GL: {} {} shader failed to compile: {}", label, stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
               log);
    glDeleteShader(shader);
    // GL never hands out 0 as a shader name, so it can stand for failure.
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (program_ != 0) glDeleteProgram(program_);
}

bool GlProgram::Build(std::string_view label, const char* vertexSource, const char* fragmentSource) {
  const GLuint vs = Compile(label, GL_VERTEX_SHADER, vertexSource);
  const GLuint fs = Compile(label, GL_FRAGMENT_SHADER, fragmentSource);
  // Both stages are compiled before this test, so errors in either are logged in one attempt.
  if (vs == 0 || fs == 0) {
    if (vs != 0) glDeleteShader(vs);
    if (fs != 0) glDeleteShader(fs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion here; GL frees them together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok == GL_FALSE) {
    char log[2048] = {};
    glGetProgramInfoLog(program_, sizeof(log) - 1, nullptr, log);
    Log::Error("GL: {} program failed to link: {}", label, log);
    glDeleteProgram(program_);
    program_ = 0;
    return false;
  }
  return true;
}

// Yields -1 for a name that is not an active uniform.
int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

void GlProgram::Use() const { glUseProgram(program_); }

}  // namespace engine
