// The mesh programs, one per set of material features, built on first use.

#include <string>

#include "engine/render/GlRendererImpl.h"
#include "engine/render/GlShaderSources.h"
#include "engine/render/Light.h"

namespace engine {
namespace {

// Builds one variant: the feature bits become defines in the fragment shader, while the vertex
// shader is the same for each variant. Uniform locations are looked up once, after a successful
// link.
bool Build(GlMeshProgram& p, unsigned features) {
  std::string defines = "#version 330 core\n";
  if (features & GlMeshProgram::Lit) defines += "#define LIT 1\n";
  if (features & GlMeshProgram::Flat) defines += "#define FLAT 1\n";
  if (features & GlMeshProgram::Textured) defines += "#define TEXTURED 1\n";
  if (features & GlMeshProgram::VertexColors) defines += "#define VERTEX_COLORS 1\n";
  if (features & GlMeshProgram::Fog) defines += "#define FOG 1\n";
  // The heads start with their own #version line; the defines take its place.
  const std::string head = glsl::kMeshFragmentHead;
  // GLSL wants #version before anything else, so the head's own first line is cut off, and the
  // defines come before the code that tests them.
  const std::string fragment = defines + head.substr(head.find('\n') + 1) + glsl::kCommon + glsl::kMeshFragmentBody;
  const std::string label = "mesh variant " + std::to_string(features);
  if (!p.program.Build(label, glsl::kMeshVertex, fragment.c_str())) return false;
  const GlProgram& m = p.program;
  // The values are matched by position, so this order must follow the order of the members of u.
  p.u = {m.Uniform("uModel"),      m.Uniform("uViewProjection"), m.Uniform("uNormalMatrix"), m.Uniform("uColor"),
         m.Uniform("uEmission"),   m.Uniform("uTexture"),        m.Uniform("uBrightness"),   m.Uniform("uHighlight"),
         m.Uniform("uLightCount"), m.Uniform("uLightDir"),       m.Uniform("uLightColor"),   m.Uniform("uAmbient"),
         m.Uniform("uCameraPos"),  m.Uniform("uFogMode"),        m.Uniform("uFogColor"),     m.Uniform("uFogParams")};
  return true;
}

}  // namespace

bool GlRenderer::Impl::PrepareMeshProgram(unsigned features) {
  GlMeshProgram& p = meshPrograms[features % GlMeshProgram::kVariants];
  if (p.program.id() != 0) return true;
  // A variant that failed once is not compiled again, so a broken shader does not cost a compile
  // and a log entry on each use.
  if (p.tried) return false;
  p.tried = true;
  return Build(p, features % GlMeshProgram::kVariants);
}

// Makes the variant current and returns it, or null if it could not be built. Uniforms that are
// not pass-wide, such as the model matrix and colour, are left to the caller.
GlMeshProgram* GlRenderer::Impl::UseMeshProgram(unsigned features, const GlMeshPassValues& pass) {
  if (!PrepareMeshProgram(features)) return nullptr;
  GlMeshProgram& p = meshPrograms[features % GlMeshProgram::kVariants];
  p.program.Use();
  // Uniform values stay with their program, so pass-wide ones are uploaded only on a program's
  // first use in a pass. New pass values reach it only once meshPass has changed.
  if (p.pass != meshPass) {
    p.pass = meshPass;
    // Uniforms a variant compiled out read as -1, which GL ignores.
    glUniformMatrix4fv(p.u.viewProjection, 1, GL_FALSE, pass.viewProjection);
    glUniform3fv(p.u.cameraPos, 1, pass.cameraPos);
    glUniform3fv(p.u.ambient, 1, pass.ambient);
    glUniform1i(p.u.texture, 0);
    glUniform1i(p.u.lightCount, pass.lightCount);
    // The full arrays are sent whatever lightCount says, so both must hold kMaxLights * 3 floats.
    glUniform3fv(p.u.lightDir, Light::kMaxLights, pass.lightDirs);
    glUniform3fv(p.u.lightColor, Light::kMaxLights, pass.lightColors);
    glUniform1i(p.u.fogMode, pass.fogMode);
    glUniform3fv(p.u.fogColor, 1, pass.fogColor);
    glUniform3fv(p.u.fogParams, 1, pass.fogParams);
  }
  return &p;
}

}  // namespace engine
