#pragma once
// A linked GLSL program with its uniform locations looked up once (internal to the GL backend).

#include <cstdint>
#include <string_view>

namespace engine {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // False with one error line naming `label` and the compiler's log.
  bool Build(std::string_view label, const char* vertexSource, const char* fragmentSource);
  [[nodiscard]] std::uint32_t id() const { return program_; }
  [[nodiscard]] int Uniform(const char* name) const;
  void Use() const;

 private:
  std::uint32_t program_ = 0;
};

}  // namespace engine
