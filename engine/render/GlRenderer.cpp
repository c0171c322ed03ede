/*
 * Builds the shader programs and GL buffers used for drawing, uploads textures, meshes and render
 * targets on first use, draws the 2D overlay and reads pixels back. GL names are stored on the
 * assets themselves, while three sets in Impl record which assets hold some, so that Release and
 * the destructor know what to free. Textures and meshes carry a version that is compared with the
 * last uploaded one, so unchanged data is not sent again. Every call needs the GL context to be
 * current, from construction to destruction. The overlay goes straight to the window's
 * framebuffer, so it has to follow EndScene.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRendererImpl.h"
#include "engine/render/GlShaderSources.h"
#include "engine/render/Mesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// 8 floats of 4 bytes plus 4 colour bytes give 36 bytes. Upload writes and describes its vertices
// by hand with offsets 0, 12, 24 and 32, so a change here must be made there too.
constexpr std::size_t kMeshStride = sizeof(float) * 8 + 4;  // position, normal, uv, colour

// White everywhere, with the shape held in alpha alone, so a tint decides the colour. Alpha is 1
// out to two thirds of the radius and then falls linearly to 0 at the rim.
std::shared_ptr<Texture2D> MakeSoftDisc() {
  constexpr int kSize = 32;
  auto t = std::make_shared<Texture2D>(kSize, kSize);
  t->SetName("ParticleDisc");
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // The half pixel samples pixel centres, which keeps the disc symmetric: columns 15 and 16
      // give -0.03125 and +0.03125.
      const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.f - 1.f;
      const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.f - 1.f;
      const float d = std::sqrt(dx * dx + dy * dy);
      // At d = 0.9 this gives 0.3; at d = 0.5 it gives 1.5, clamped to 1. Corners have d above 1
      // and clamp to 0.
      const float a = std::clamp((1.f - d) * 3.f, 0.f, 1.f);
      t->SetPixel(x, y, Color(1.f, 1.f, 1.f, a));
    }
  }
  t->Apply();
  return t;
}

}  // namespace

// ok_ turns true only on the last line, so callers must test ok() before drawing.
GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {
  Impl& g = *impl_;
  const std::string dynamicFragment =
      std::string(glsl::kDynamicFragmentHead) + glsl::kCommon + glsl::kDynamicFragmentBody;
  // The default lit material's program up front: a driver that cannot build it cannot draw the game.
  if (!g.PrepareMeshProgram(GlMeshProgram::Lit | GlMeshProgram::Flat | GlMeshProgram::VertexColors) ||
      !g.dynamic.Build("particle", glsl::kDynamicVertex, dynamicFragment.c_str()) ||
      !g.sky.Build("sky", glsl::kSkyVertex, glsl::kSkyFragment) ||
      !g.overlay.Build("overlay", glsl::kOverlayVertex, glsl::kOverlayFragment) ||
      !g.overlayPlain.Build("overlay plain", glsl::kOverlayVertex, glsl::kOverlayPlainFragment)) {
    // The vertex arrays and buffers below are still 0 at this point, and the destructor's glDelete
    // calls ignore 0.
    return;
  }
  // Locations exist only once a program has linked, so they are fetched after all the builds
  // succeeded.
  const GlProgram& d = g.dynamic;
  g.du = {d.Uniform("uViewProjection"), d.Uniform("uTexture"), d.Uniform("uCameraPos"),
          d.Uniform("uFogMode"),        d.Uniform("uFogColor"), d.Uniform("uFogParams")};
  g.su = {g.sky.Uniform("uTop"), g.sky.Uniform("uHorizon")};
  g.ou = {g.overlay.Uniform("uMatrix"), g.overlay.Uniform("uTexture"), g.overlay.Uniform("uAlphaOnly")};
  g.overlayPlainMatrix = g.overlayPlain.Uniform("uMatrix");

  // The core profile refuses to draw without a bound vertex array, even when no attribute is read.
  // The sky triangle uses this one.
  glGenVertexArrays(1, &g.emptyVao);

  glGenVertexArrays(1, &g.dynamicVao);
  glGenBuffers(1, &g.dynamicVbo);
  glGenBuffers(1, &g.quadIbo);
  // The vertex array records the attribute layout, the buffer each attribute reads and the index
  // buffer. Later growth keeps the same buffer names, so this setup is done once.
  glBindVertexArray(g.dynamicVao);
  glBindBuffer(GL_ARRAY_BUFFER, g.dynamicVbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.quadIbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DynamicVertex),
                        reinterpret_cast<void*>(offsetof(DynamicVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(DynamicVertex),
                        reinterpret_cast<void*>(offsetof(DynamicVertex, uv)));
  glEnableVertexAttribArray(2);
  // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(DynamicVertex),
                        reinterpret_cast<void*>(offsetof(DynamicVertex, color)));

  glGenVertexArrays(1, &g.overlayVao);
  glGenBuffers(1, &g.overlayVbo);
  glGenBuffers(1, &g.overlayIbo);
  glBindVertexArray(g.overlayVao);
  glBindBuffer(GL_ARRAY_BUFFER, g.overlayVbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.overlayIbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, color)));
  // Unbound so that a later index buffer binding cannot replace the one recorded in overlayVao.
  glBindVertexArray(0);

  g.particleTexture = MakeSoftDisc();
  g.particleMaterial = Material::Particles("Default-Particle");
  g.particleMaterial->SetMainTexture(g.particleTexture);
  // Room for 4096 quads of four vertices, the same number the index buffer is filled for below.
  // This is CPU memory only; dynamicVbo gets its storage on the first UploadDynamic.
  g.dynamicVertices.reserve(4 * 4096);
  g.batches.reserve(64);
  g.opaque.reserve(512);
  g.transparent.reserve(128);
  // Needs dynamicVao and quadIbo to exist already, since it fills the one through the other.
  g.EnsureQuadIndices(4096);
  ok_ = true;
}

// The sets hold raw pointers that are followed here, so an asset destroyed earlier must have gone
// through Release first.
GlRenderer::~GlRenderer() {
  Impl& g = *impl_;
  // Assets may outlive the context: forget their handles so a later window uploads them afresh.
  for (Texture2D* t : g.textures) {
    glDeleteTextures(1, &t->gpuHandle);
    t->gpuHandle = 0;
    t->gpuVersion = 0;
  }
  for (Mesh* m : g.meshes) {
    glDeleteVertexArrays(1, &m->gpuVertexArray);
    glDeleteBuffers(1, &m->gpuVertexBuffer);
    glDeleteBuffers(1, &m->gpuIndexBuffer);
    m->gpuVertexArray = m->gpuVertexBuffer = m->gpuIndexBuffer = 0;
    m->gpuVersion = 0;
  }
  for (RenderTexture* r : g.targets) {
    glDeleteFramebuffers(1, &r->framebuffer);
    glDeleteTextures(1, &r->colorTexture);
    glDeleteRenderbuffers(1, &r->depthBuffer);
    r->framebuffer = r->colorTexture = r->depthBuffer = 0;
  }
  g.ReleaseSceneTargets();
  // Emptied before the particle assets go, so a Release arriving from now on finds no entry and
  // returns without touching GL.
  g.textures.clear();
  g.meshes.clear();
  g.targets.clear();
  g.particleMaterial.reset();
  g.particleTexture.reset();  // its own handle was freed above
  const GLuint vaos[] = {g.emptyVao, g.dynamicVao, g.overlayVao};
  glDeleteVertexArrays(3, vaos);
  const GLuint buffers[] = {g.dynamicVbo, g.quadIbo, g.overlayVbo, g.overlayIbo};
  glDeleteBuffers(4, buffers);
}

// An asset that was never uploaded is not in the set and costs no GL call. gpuVersion may keep its
// old value because BindTexture resets it when it sees a zero handle.
void GlRenderer::Release(Texture2D& texture) {
  if (impl_->textures.erase(&texture) == 0) return;
  glDeleteTextures(1, &texture.gpuHandle);
  texture.gpuHandle = 0;
}

// Zeroing gpuVertexArray is what forces the next Upload to build everything again; its early
// return requires a nonzero name as well as a matching version.
void GlRenderer::Release(Mesh& mesh) {
  if (impl_->meshes.erase(&mesh) == 0) return;
  glDeleteVertexArrays(1, &mesh.gpuVertexArray);
  glDeleteBuffers(1, &mesh.gpuVertexBuffer);
  glDeleteBuffers(1, &mesh.gpuIndexBuffer);
  mesh.gpuVertexArray = mesh.gpuVertexBuffer = mesh.gpuIndexBuffer = 0;
}

// A target without depth has depthBuffer 0, which GL ignores. With framebuffer back at 0,
// EnsureTarget creates new objects on the next use.
void GlRenderer::Release(RenderTexture& target) {
  if (impl_->targets.erase(&target) == 0) return;
  glDeleteFramebuffers(1, &target.framebuffer);
  glDeleteTextures(1, &target.colorTexture);
  glDeleteRenderbuffers(1, &target.depthBuffer);
  target.framebuffer = target.colorTexture = target.depthBuffer = 0;
}

// Binds to whichever texture unit is active, so callers select GL_TEXTURE0 beforehand. A null
// texture becomes plain white, which leaves a colour multiplied by it unchanged.
void GlRenderer::Impl::BindTexture(Texture2D* texture) {
  Texture2D* t = texture != nullptr ? texture : Texture2D::White().get();
  if (t->gpuHandle == 0) {
    glGenTextures(1, &t->gpuHandle);
    textures.insert(t);
    // A version left over from a released handle must not pass for the contents of this new, empty
    // one.
    t->gpuVersion = 0;
  }
  glBindTexture(GL_TEXTURE_2D, t->gpuHandle);
  if (t->gpuVersion != t->version()) {
    // Rows are read tightly packed, with no padding between them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // An empty texture still gets 1x1 storage with no data, because a zero-sized image would leave
    // it incomplete.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, std::max(t->width(), 1), std::max(t->height(), 1), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, t->width() > 0 && t->height() > 0 ? t->data() : nullptr);
    // Filter and wrap are read only during an upload, together with the pixels.
    const GLint filter = t->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = t->wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Only level 0 is uploaded. GL's default minifying filter expects mipmaps and would make the
    // texture incomplete, so it has to be replaced.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    t->gpuVersion = t->version();
  }
}

// Brings the GPU copy up to date with the mesh's version. An invalid mesh ends up with
// gpuIndexCount 0, which RenderCamera takes as nothing to draw.
void GlRenderer::Impl::Upload(Mesh& m) {
  if (m.gpuVertexArray != 0 && m.gpuVersion == m.version()) return;
  std::string reason;
  if (!m.IsValid(&reason)) {
    // Recording the version below limits the error to one line per version, not one per frame. A
    // changed mesh is checked and reported anew.
    if (m.gpuVersion != m.version()) Log::Error("Mesh '{}' not drawn: {}", m.name(), reason);
    m.gpuVersion = m.version();
    m.gpuIndexCount = 0;
    return;
  }
  if (m.gpuVertexArray == 0) {
    glGenVertexArrays(1, &m.gpuVertexArray);
    glGenBuffers(1, &m.gpuVertexBuffer);
    glGenBuffers(1, &m.gpuIndexBuffer);
    meshes.insert(&m);
  }
  // Separate CPU arrays are interleaved into one buffer. Normals, uv and colours are optional, but
  // a non-empty one is indexed by vertex and so needs an entry for each.
  const std::size_t n = m.vertices.size();
  std::vector<std::uint8_t> bytes(n * kMeshStride);
  for (std::size_t i = 0; i < n; ++i) {
    // Defaults for missing arrays: a normal pointing along +y and uv (0, 0). Colour falls back to
    // opaque white further down.
    float f[8] = {m.vertices[i].x, m.vertices[i].y, m.vertices[i].z, 0.f, 1.f, 0.f, 0.f, 0.f};
    if (!m.normals.empty()) {
      f[3] = m.normals[i].x;
      f[4] = m.normals[i].y;
      f[5] = m.normals[i].z;
    }
    if (!m.uv.empty()) {
      f[6] = m.uv[i].x;
      f[7] = m.uv[i].y;
    }
    const Color32 c = m.colors.empty() ? Color32{255, 255, 255, 255} : m.colors[i];
    // Vertex 2 starts at byte 72, with its floats in bytes 72 to 103 and its colour in 104 to 107.
    std::uint8_t* out = bytes.data() + i * kMeshStride;
    std::memcpy(out, f, sizeof(f));
    out[32] = c.r;
    out[33] = c.g;
    out[34] = c.b;
    out[35] = c.a;
  }
  glBindVertexArray(m.gpuVertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, m.gpuVertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STATIC_DRAW);
  // Bound while the mesh's own vertex array is current, so that array remembers it and drawing
  // needs to bind nothing else.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.gpuIndexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.triangles.size() * sizeof(std::uint32_t)),
               m.triangles.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(kMeshStride);
  glEnableVertexAttribArray(0);
  // Offsets follow the packing above: position at 0, normal at 12, uv at 24, colour at 32.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(24));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(32));
  glBindVertexArray(0);
  m.gpuVersion = m.version();
  m.gpuIndexCount = static_cast<std::uint32_t>(m.triangles.size());
}

// Creates the colour texture, the framebuffer and, if wanted, the depth buffer on first use.
// Framebuffer 0 is bound after creation, so RenderCamera binds the target itself afterwards.
bool GlRenderer::Impl::EnsureTarget(RenderTexture& target) {
  if (target.framebuffer != 0) return true;
  glGenFramebuffers(1, &target.framebuffer);
  glGenTextures(1, &target.colorTexture);
  glBindTexture(GL_TEXTURE_2D, target.colorTexture);
  // Null data reserves storage only; the contents are undefined until a camera clears or draws.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width(), target.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.colorTexture, 0);
  // Depth and stencil share one renderbuffer with a combined format. Without an attachment the
  // depth test lets every fragment pass.
  if (target.hasDepth()) {
    glGenRenderbuffers(1, &target.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.width(), target.height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.depthBuffer);
  }
  // Registered before the status check, so the objects of an unusable target are still freed by
  // Release or the destructor.
  targets.insert(&target);
  // The check looks at the bound framebuffer, so it must come before the unbind.
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("RenderTexture '{}' ({}x{}) is not usable (framebuffer status {:#x})", target.name(), target.width(),
               target.height(), status);
    return false;
  }
  return true;
}

// Quads share one static index pattern, so only their vertices change from frame to frame.
// Capacity at least doubles: with room for 4096, a request for 5000 writes 8192.
void GlRenderer::Impl::EnsureQuadIndices(std::size_t quads) {
  if (quads <= quadCapacity) return;
  const std::size_t capacity = std::max(quads, quadCapacity * 2);
  quadIndexScratch.resize(capacity * 6);
  for (std::size_t q = 0; q < capacity; ++q) {
    // Quad 2 starts at vertex 8 and yields 8, 9, 10 and 8, 10, 11, two triangles sharing the
    // diagonal 8 to 10. Its four vertices must therefore run around the outline.
    const auto b = static_cast<std::uint32_t>(q * 4);
    const std::uint32_t pattern[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
    std::copy(pattern, pattern + 6, quadIndexScratch.begin() + static_cast<std::ptrdiff_t>(q * 6));
  }
  // The index buffer binding belongs to the vertex array, so dynamicVao has to be current for this
  // one to land in it.
  glBindVertexArray(dynamicVao);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadIndexScratch.size() * sizeof(std::uint32_t)),
               quadIndexScratch.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  quadCapacity = capacity;
}

// Sends the frame's particle, line and trail vertices. Four consecutive vertices make a quad, so
// the vertex count is expected to be a multiple of 4.
void GlRenderer::Impl::UploadDynamic() {
  EnsureQuadIndices(dynamicVertices.size() / 4);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo);
  const std::size_t bytes = dynamicVertices.size() * sizeof(DynamicVertex);
  // Capacity counts vertices, not bytes, and at least doubles: from 400, a need for 500 reserves
  // 800. Reallocating drops the old contents, which the upload below replaces.
  if (dynamicVertices.size() > dynamicCapacity) {
    dynamicCapacity = std::max(dynamicVertices.size(), dynamicCapacity * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dynamicCapacity * sizeof(DynamicVertex)), nullptr,
                 GL_STREAM_DRAW);
  }
  if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), dynamicVertices.data());
}

// Fog shows only when the caller, the scene and the quality level all allow it. glUniform writes
// to the program in use, so the program owning these locations must be current.
void GlRenderer::Impl::SetFog(const RenderSettings& s, int modeU, int colorU, int paramsU, bool enabled) const {
  const bool on = enabled && s.fog && QualitySettings::current().fog;
  // The shader receives 0 for no fog, 1 for linear and 2 for any other mode.
  glUniform1i(modeU, on ? (s.fogMode == FogMode::Linear ? 1 : 2) : 0);
  glUniform3f(colorU, s.fogColor.r, s.fogColor.g, s.fogColor.b);
  glUniform3f(paramsU, s.fogStartDistance, s.fogEndDistance, s.fogDensity);
}

void GlRenderer::BeginFrame(int width, int height) {
  impl_->screenWidth = width;
  impl_->screenHeight = height;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  // glClear obeys the scissor box and the write masks, so leftovers from the previous frame would
  // keep parts of the window from being cleared.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0.f, 0.f, 0.f, 1.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  impl_->BeginScene(width, height);
}

void GlRenderer::EndScene(RenderStats& stats) {
  Impl& g = *impl_;
  // A nonzero screenFramebuffer means the cameras drew to the offscreen target, whose size can
  // differ from the window's. The figures are taken before the scene is finished.
  stats.sceneWidth = g.screenFramebuffer != 0 ? g.sceneTarget.width : g.screenWidth;
  stats.sceneHeight = g.screenFramebuffer != 0 ? g.sceneTarget.height : g.screenHeight;
  stats.samples = g.screenFramebuffer != 0 ? g.sceneTarget.samples : 0;
  g.EndScene();
}

// Commands are drawn in list order, later ones on top. Redundant state changes are skipped by
// remembering what was last set.
void GlRenderer::DrawOverlay(const DrawList2D& list, int width, int height, const Camera* worldCamera,
                             RenderStats& stats) {
  if (list.commands.empty() || list.indices.empty()) return;
  Impl& g = *impl_;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_CULL_FACE);
  // World-space commands test against depth but none write it, so overlay shapes never hide one
  // another by depth.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Alpha uses its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(g.overlayVao);
  glBindBuffer(GL_ARRAY_BUFFER, g.overlayVbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.overlayIbo);
  // Both buffers grow to at least twice their size and keep their names, so overlayVao's layout
  // stays valid.
  if (list.vertices.size() > g.overlayVertexCapacity) {
    g.overlayVertexCapacity = std::max(list.vertices.size(), g.overlayVertexCapacity * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.overlayVertexCapacity * sizeof(Vertex2D)), nullptr,
                 GL_STREAM_DRAW);
  }
  if (list.indices.size() > g.overlayIndexCapacity) {
    g.overlayIndexCapacity = std::max(list.indices.size(), g.overlayIndexCapacity * 2);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.overlayIndexCapacity * sizeof(std::uint32_t)),
                 nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex2D)),
                  list.vertices.data());
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)),
                  list.indices.data());
  g.overlay.Use();
  glUniform1i(g.ou.texture, 0);
  glActiveTexture(GL_TEXTURE0);
  const Matrix4x4 pixels =
      Matrix4x4::Ortho(0.f, static_cast<float>(width), 0.f, static_cast<float>(height), -1.f, 1.f);
  const Matrix4x4 worldViewProjection = worldCamera != nullptr ? worldCamera->viewProjectionMatrix() : pixels;
  // Program and matrix switch only when a command needs another; most of a screen is plain shapes and text.
  const GlProgram* program = &g.overlay;
  // Uniform values stay with their program, so each program needs its own record. Null forces a
  // first write, as the value left from an earlier call may belong to another window size.
  const Matrix4x4* matrix[2] = {nullptr, nullptr};  // last matrix given to the textured and the plain program
  // -1 means unknown, so the first command always sets both states whatever was enabled before.
  int depthTest = -1, scissor = -1;
  for (const DrawCommand2D& cmd : list.commands) {
    if (cmd.indexCount == 0) continue;
    if (cmd.worldSpace && worldCamera == nullptr) continue;
    // A clip width of 0 or less means no clipping at all.
    if (cmd.clip.width > 0.f) {
      // A clip with no height leaves a zero-sized scissor: nothing shows, as it should.
      if (scissor != 1) glEnable(GL_SCISSOR_TEST);
      scissor = 1;
      // Rounded outwards so that partly covered pixels stay: 10.3 to 20.2 becomes 10 to 21, a
      // width of 11. The y values go to glScissor unflipped, so clips count up from the window's
      // bottom.
      const auto x0 = static_cast<GLint>(std::floor(cmd.clip.xMin()));
      const auto y0 = static_cast<GLint>(std::floor(cmd.clip.yMin()));
      const auto x1 = static_cast<GLint>(std::ceil(cmd.clip.xMax()));
      const auto y1 = static_cast<GLint>(std::ceil(cmd.clip.yMax()));
      // glScissor rejects negative sizes.
      glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
    } else if (scissor != 0) {
      glDisable(GL_SCISSOR_TEST);
      scissor = 0;
    }
    // An alpha-only command without a texture still takes the textured program, and BindTexture
    // supplies white.
    const bool plain = cmd.texture == nullptr && !cmd.alphaOnlyTexture;
    const GlProgram* wanted = plain ? &g.overlayPlain : &g.overlay;
    if (wanted != program) {
      wanted->Use();
      program = wanted;
    }
    if (depthTest != (cmd.worldSpace ? 1 : 0)) {
      depthTest = cmd.worldSpace ? 1 : 0;
      if (cmd.worldSpace) {
        glEnable(GL_DEPTH_TEST);
      } else {
        glDisable(GL_DEPTH_TEST);
      }
    }
    const int u = plain ? g.overlayPlainMatrix : g.ou.matrix;
    const Matrix4x4*& last = matrix[plain ? 1 : 0];
    if (cmd.worldSpace) {
      // Each world command has its own matrix, so it is always sent, and the record is cleared to
      // make the next screen command in this program send pixels again.
      const Matrix4x4 m = worldViewProjection * cmd.worldMatrix;
      glUniformMatrix4fv(u, 1, GL_FALSE, m.data());
      last = nullptr;
    } else if (last != &pixels) {
      glUniformMatrix4fv(u, 1, GL_FALSE, pixels.data());
      last = &pixels;
    }
    if (!plain) {
      glUniform1i(g.ou.alphaOnly, cmd.alphaOnlyTexture ? 1 : 0);
      g.BindTexture(cmd.texture);
    }
    // The offset is in bytes: firstIndex 30 starts at byte 120.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(cmd.firstIndex) * sizeof(std::uint32_t)));
    ++stats.drawCalls;
  }
  // Depth writes must be back on before the next depth clear, which would otherwise do nothing.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

// Copies the back buffer, so it has to run after drawing and before the buffers are swapped. Rows
// arrive bottom first, as glReadPixels delivers them.
bool GlRenderer::ReadScreen(int width, int height, Texture2D& into) {
  if (width <= 0 || height <= 0) return false;
  if (into.width() != width || into.height() != height) into.Resize(width, height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, into.data());
  // The pixels in memory are four bytes wide even for RGB24, so the window's alpha is overwritten
  // with opaque.
  if (into.format() == TextureFormat::RGB24) {
    std::uint8_t* p = into.data();
    for (std::size_t i = 0, n = static_cast<std::size_t>(width) * height; i < n; ++i) p[i * 4 + 3] = 255;
  }
  into.Apply();
  return glGetError() == GL_NO_ERROR;
}

// A target that has no framebuffer yet gives false and leaves `into` untouched. Unlike ReadScreen,
// this keeps the alpha as rendered.
bool GlRenderer::ReadTarget(const RenderTexture& source, Texture2D& into) {
  if (source.framebuffer == 0) return false;
  if (into.width() != source.width() || into.height() != source.height()) into.Resize(source.width(), source.height());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer);
  // The read buffer is stored per framebuffer, so this does not disturb the window's GL_BACK
  // setting.
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, source.width(), source.height(), GL_RGBA, GL_UNSIGNED_BYTE, into.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  into.Apply();
  return glGetError() == GL_NO_ERROR;
}

}  // namespace engine
