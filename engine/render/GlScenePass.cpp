// One camera's 3D pass: clear or sky, opaque meshes, then blended meshes, particles, lines and trails.

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRendererImpl.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

// True when the world box lies wholly outside one clip plane.
bool OutsideFrustum(const Bounds& b, const Matrix4x4& viewProjection) {
  // One counter per clip plane, tallying how many of the eight corners lie beyond it.
  int outside[6] = {};
  // The low three bits of i choose the sign on each axis: i = 5 is +x, -y, +z.
  for (int i = 0; i < 8; ++i) {
    const Vector3 c{b.center.x + ((i & 1) ? b.extents.x : -b.extents.x),
                    b.center.y + ((i & 2) ? b.extents.y : -b.extents.y),
                    b.center.z + ((i & 4) ? b.extents.z : -b.extents.z)};
    const Vector4 p = viewProjection * Vector4{c.x, c.y, c.z, 1.f};
    // Compared in clip space without dividing by w, so corners behind the camera, where w is
    // negative, need no special case.
    outside[0] += p.x < -p.w;
    outside[1] += p.x > p.w;
    outside[2] += p.y < -p.w;
    outside[3] += p.y > p.w;
    outside[4] += p.z < -p.w;
    outside[5] += p.z > p.w;
  }
  // All eight corners must be beyond the same plane. A box outside the view but spread across
  // several planes is kept, which costs a draw but never drops a visible mesh.
  for (int n : outside) {
    if (n == 8) return true;
  }
  return false;
}

// A value set on the renderer's property block wins over the material's, so objects can share a
// material and still differ.
float MaterialValue(const Material& m, const MaterialPropertyBlock& block, const std::string& name) {
  if (const float* v = block.FindFloat(name)) return *v;
  return m.GetFloat(name, 0.f);
}

Color MaterialColor(const Material& m, const MaterialPropertyBlock& block, std::string_view name, Color fallback) {
  if (const Color* c = block.FindColor(name)) return *c;
  return m.GetColor(name, fallback);
}

// The mesh program features a material draws with.
unsigned MeshFeatures(const Material& m, bool sceneFog) {
  // The bits choose one of the mesh program variants. Flat is set only together with Lit: a lit,
  // flat material with vertex colours gives 1 + 2 + 8 = 11.
  unsigned features = 0;
  if (m.lit) features |= GlMeshProgram::Lit | (m.flatShading ? GlMeshProgram::Flat : 0u);
  if (m.mainTexture()) features |= GlMeshProgram::Textured;
  if (m.useVertexColors) features |= GlMeshProgram::VertexColors;
  if (m.fog && sceneFog) features |= GlMeshProgram::Fog;
  return features;
}

}  // namespace

// Draws in a fixed order: background, opaque meshes front to back, transparent meshes back to
// front, then particles, lines and trails. Every state it relies on is set here, because other
// cameras and the overlay leave their own behind.
void GlRenderer::RenderCamera(const Camera& camera, const RenderSystem& system, RenderStats& stats) {
  Impl& g = *impl_;
  RenderTexture* target = camera.targetTexture().get();
  if (target != nullptr) {
    if (!g.EnsureTarget(*target)) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, g.screenFramebuffer);
  }
  // pixelRect is in window pixels while the screen's scene target may be smaller. At a scale of
  // 0.5, a 1280x720 rectangle becomes 640x360. A render texture is always drawn at its full size.
  const float scale = target != nullptr ? 1.f : g.screenScale;
  const Rect px = camera.pixelRect();
  const auto vx = static_cast<GLint>(px.x * scale), vy = static_cast<GLint>(px.y * scale);
  const auto vw = static_cast<GLsizei>(px.width * scale), vh = static_cast<GLsizei>(px.height * scale);
  if (vw <= 0 || vh <= 0) return;
  glViewport(vx, vy, vw, vh);
  glScissor(vx, vy, vw, vh);
  // glClear ignores the viewport but obeys the scissor, so this confines the clear to the camera's
  // own rectangle.
  glEnable(GL_SCISSOR_TEST);
  // Depth writes must be on, or the depth clears below would have no effect.
  glDepthMask(GL_TRUE);

  switch (camera.clearFlags()) {
    case CameraClearFlags::Sky: {
      glClear(GL_DEPTH_BUFFER_BIT);
      // With the test off depth is not written either, so the sky stays behind everything drawn
      // later.
      glDisable(GL_DEPTH_TEST);
      glDisable(GL_BLEND);
      glDisable(GL_CULL_FACE);
      g.sky.Use();
      const Color top = camera.skyTopColor(), horizon = camera.skyHorizonColor();
      glUniform3f(g.su.top, top.r, top.g, top.b);
      glUniform3f(g.su.horizon, horizon.r, horizon.g, horizon.b);
      // The draw reads no vertex attributes, but a vertex array must be bound all the same.
      glBindVertexArray(g.emptyVao);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      ++stats.drawCalls;
      break;
    }
    case CameraClearFlags::SolidColor: {
      const Color c = camera.backgroundColor();
      glClearColor(c.r, c.g, c.b, c.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case CameraClearFlags::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      break;
  }

  const Matrix4x4 viewProjection = camera.viewProjectionMatrix();
  const Vector3 cameraPosition = camera.transform()->position();
  const LayerMask mask = camera.cullingMask();
  const RenderSettings& settings = system.settings();
  // The same two conditions as in SetFog, so meshes and particles agree on whether there is fog.
  const bool sceneFog = settings.fog && QualitySettings::current().fog;

  // ---- collect ----
  g.opaque.clear();
  g.transparent.clear();
  for (Renderer* r : system.renderers()) {
    // Cleared first, so a renderer skipped by one of the tests below reads as not visible.
    r->visible_ = false;
    auto* meshRenderer = dynamic_cast<MeshRenderer*>(r);
    if (meshRenderer == nullptr || !mask.Contains(r->gameObject()->layer())) continue;
    const MeshFilter* filter = meshRenderer->meshFilter();
    const Material* material = r->sharedMaterial().get();
    if (filter == nullptr || !filter->sharedMesh() || material == nullptr) continue;
    if (OutsideFrustum(meshRenderer->bounds(), viewProjection)) continue;
    r->visible_ = true;
    const Matrix4x4 model = r->transform()->localToWorldMatrix();
    // Squared distance from the camera to the object's origin, which sorts the same as the true
    // distance and saves the root.
    const float distance = (model.GetPosition() - cameraPosition).sqrMagnitude();
    // Queue and sorting order are packed into one key: queue 2000 with order 5 gives 2048005. An
    // order of 1024 would equal order 0 of the next queue.
    Impl::DrawItem item{meshRenderer, filter->sharedMesh().get(), material, model, distance,
                        material->renderQueue * 1024 + r->sortingOrder, MeshFeatures(*material, sceneFog)};
    (material->transparent ? g.transparent : g.opaque).push_back(item);
  }
  // Queue comes first because it is an explicit request. Items sharing a program and material end
  // up side by side, and within them near ones come first so that depth testing rejects hidden
  // fragments early.
  std::sort(g.opaque.begin(), g.opaque.end(), [](const Impl::DrawItem& a, const Impl::DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.features != b.features) return a.features < b.features;  // fewest program switches
    if (a.material != b.material) return a.material < b.material;
    return a.distance < b.distance;
  });
  // Blending depends on order, so within a queue the farthest goes first, whatever program
  // switches that costs.
  std::sort(g.transparent.begin(), g.transparent.end(), [](const Impl::DrawItem& a, const Impl::DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    return a.distance > b.distance;
  });

  // ---- meshes ----
  GlMeshPassValues pass;
  pass.viewProjection = viewProjection.data();
  pass.cameraPos[0] = cameraPosition.x;
  pass.cameraPos[1] = cameraPosition.y;
  pass.cameraPos[2] = cameraPosition.z;
  pass.ambient[0] = settings.ambientLight.r;
  pass.ambient[1] = settings.ambientLight.g;
  pass.ambient[2] = settings.ambientLight.b;
  float lightDirs[Light::kMaxLights * 3] = {};
  float lightColors[Light::kMaxLights * 3] = {};
  int lightCount = 0;
  // Clamped to the size of the arrays above, so no quality setting can make the loop write past
  // their end.
  const int maxLights = std::clamp(QualitySettings::current().maxLights, 0, Light::kMaxLights);
  for (const Light* light : system.lights()) {
    if (lightCount >= maxLights) break;
    // Three floats per light, packed without gaps: light 2 fills elements 6 to 8. Intensity is
    // multiplied into the colour, so there is no separate uniform for it.
    const Vector3 d = light->direction().normalized();
    const Color c = light->color * light->intensity;
    lightDirs[lightCount * 3] = d.x;
    lightDirs[lightCount * 3 + 1] = d.y;
    lightDirs[lightCount * 3 + 2] = d.z;
    lightColors[lightCount * 3] = c.r;
    lightColors[lightCount * 3 + 1] = c.g;
    lightColors[lightCount * 3 + 2] = c.b;
    ++lightCount;
  }
  pass.lightCount = lightCount;
  pass.lightDirs = lightDirs;
  pass.lightColors = lightColors;
  // There is no value for fog off here, because programs built without the Fog feature take care
  // of that.
  pass.fogMode = settings.fogMode == FogMode::Linear ? 1 : 2;
  pass.fogColor[0] = settings.fogColor.r;
  pass.fogColor[1] = settings.fogColor.g;
  pass.fogColor[2] = settings.fogColor.b;
  pass.fogParams[0] = settings.fogStartDistance;
  pass.fogParams[1] = settings.fogEndDistance;
  pass.fogParams[2] = settings.fogDensity;
  // Programs remember the pass whose shared values they hold, so the number must move on before
  // this camera's first UseMeshProgram. Otherwise they could keep the previous camera's matrix and
  // lights.
  ++g.meshPass;
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Clockwise triangles face the viewer, the opposite of GL's default, so back-face culling
  // removes the counter-clockwise ones.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);

  // No combination of features has all bits set, so the first item always fetches a program.
  unsigned currentFeatures = ~0u;
  GlMeshProgram* program = nullptr;
  int culling = -1;  // unknown
  // Program and culling are remembered outside the lambda, so the transparent run carries on from
  // the state the opaque run left.
  auto drawItems = [&](std::vector<Impl::DrawItem>& items, bool blended) {
    if (blended) {
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      // Transparent surfaces are still hidden by opaque ones, but do not write depth and so cannot
      // cut out others blended after them.
      glDepthMask(GL_FALSE);
    } else {
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
    }
    for (const Impl::DrawItem& item : items) {
      // Comes before the vertex array is bound for drawing, since an upload leaves none bound.
      g.Upload(*item.mesh);
      if (item.mesh->gpuIndexCount == 0) continue;
      const Material& m = *item.material;
      const unsigned features = item.features;
      if (features != currentFeatures) {
        program = g.UseMeshProgram(features, pass);
        currentFeatures = features;
      }
      // A null program is kept for the whole run of equal features, so those items are skipped
      // without another request.
      if (program == nullptr) continue;
      const auto& u = program->u;
      const int cull = m.doubleSided ? 0 : 1;
      if (cull != culling) {
        if (cull != 0) {
          glEnable(GL_CULL_FACE);
        } else {
          glDisable(GL_CULL_FACE);
        }
        culling = cull;
      }
      const MaterialPropertyBlock& block = item.renderer->propertyBlock();
      const Color c = MaterialColor(m, block, "_Color", Color::white());
      const Color e = MaterialColor(m, block, "_EmissionColor", Color::black());
      glUniform4f(u.color, c.r, c.g, c.b, c.a);
      glUniform3f(u.emission, e.r, e.g, e.b);
      // The property is a 0 to 1 slider between two limits: with limits 0.5 and 1.5, a value of
      // 0.25 gives 0.75. Without a property name brightness stays 1.
      float brightness = 1.f;
      if (!m.brightnessProperty.empty()) {
        const float v = std::clamp(MaterialValue(m, block, m.brightnessProperty), 0.f, 1.f);
        brightness = m.brightnessMin + (m.brightnessMax - m.brightnessMin) * v;
      }
      const float highlight =
          m.highlightProperty.empty()
              ? 0.f
              : std::clamp(MaterialValue(m, block, m.highlightProperty), 0.f, 1.f) * m.highlightStrength;
      glUniform1f(u.brightness, brightness);
      glUniform1f(u.highlight, highlight);
      glUniformMatrix4fv(u.model, 1, GL_FALSE, item.model.data());
      // A negative location means the program has no such uniform, which saves inverting the
      // matrix.
      if (u.normalMatrix >= 0) {
        // The inverse transpose keeps normals perpendicular to surfaces under uneven scaling.
        // Elements 0 to 2, 4 to 6 and 8 to 10 are its upper 3x3 part, column by column.
        const Matrix4x4 normal = item.model.inverse().transpose();
        const float n3[9] = {normal.m[0], normal.m[1], normal.m[2], normal.m[4], normal.m[5],
                             normal.m[6], normal.m[8], normal.m[9], normal.m[10]};
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, n3);
      }
      if (features & GlMeshProgram::Textured) g.BindTexture(m.mainTexture().get());
      glBindVertexArray(item.mesh->gpuVertexArray);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.mesh->gpuIndexCount), GL_UNSIGNED_INT, nullptr);
      ++stats.drawCalls;
      ++stats.meshes;
      stats.triangles += item.mesh->gpuIndexCount / 3;
    }
  };
  drawItems(g.opaque, false);
  drawItems(g.transparent, true);

  // ---- particles, lines, trails ----
  const Transform* ct = camera.transform();
  // Normalised so that a scaled camera transform does not change the size of billboards.
  const BillboardBasis basis{cameraPosition, ct->right().normalized(), ct->up().normalized()};
  g.dynamicVertices.clear();
  g.batches.clear();
  // Expects the quads to be in dynamicVertices already; the Append calls run first as its
  // argument. With 40 vertices after appending 4 quads, the batch starts at quad 10 - 4 = 6.
  auto addBatch = [&](int quads, const Material* material) {
    if (quads <= 0) return;
    const int first = static_cast<int>(g.dynamicVertices.size() / 4) - quads;
    g.batches.push_back({first, quads, material});
  };
  // The tint is passed to the geometry builder because the dynamic program has no colour uniform.
  auto tintOf = [](const Material* m) { return m->color(); };
  for (const ParticleSystem* ps : system.particleSystems()) {
    if (ps->particleCount() == 0 || !mask.Contains(ps->gameObject()->layer())) continue;
    // Systems, lines and trails without a material of their own share the soft disc material.
    const Material* m = ps->material ? ps->material.get() : g.particleMaterial.get();
    addBatch(DynamicGeometry::AppendParticles(*ps, basis, tintOf(m), g.dynamicVertices), m);
    stats.particles += ps->particleCount();
  }
  for (const LineRenderer* line : system.lines()) {
    if (!mask.Contains(line->gameObject()->layer())) continue;
    const Material* m = line->material ? line->material.get() : g.particleMaterial.get();
    addBatch(DynamicGeometry::AppendLine(*line, basis, tintOf(m), g.dynamicVertices), m);
  }
  for (const TrailRenderer* trail : system.trails()) {
    if (!mask.Contains(trail->gameObject()->layer())) continue;
    const Material* m = trail->material ? trail->material.get() : g.particleMaterial.get();
    addBatch(DynamicGeometry::AppendTrail(*trail, basis, tintOf(m), g.dynamicVertices), m);
  }
  // All batches share one upload and one program. They are drawn in the order gathered, without
  // sorting by distance.
  if (!g.batches.empty()) {
    glBindVertexArray(g.dynamicVao);
    g.UploadDynamic();
    g.dynamic.Use();
    glUniformMatrix4fv(g.du.viewProjection, 1, GL_FALSE, viewProjection.data());
    glUniform3f(g.du.cameraPos, cameraPosition.x, cameraPosition.y, cameraPosition.z);
    glUniform1i(g.du.texture, 0);
    // The quads are visible from both sides, whichever way their corners wind.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Impl::DynamicBatch& b : g.batches) {
      // Set per batch, since each material can opt out of fog.
      g.SetFog(settings, g.du.fogMode, g.du.fogColor, g.du.fogParams, b.material->fog);
      g.BindTexture(b.material->mainTexture() ? b.material->mainTexture().get() : nullptr);
      // Six indices of four bytes per quad, so a batch starting at quad 6 begins at byte 144.
      glDrawElements(GL_TRIANGLES, b.quads * 6, GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(static_cast<std::uintptr_t>(b.firstQuad) * 6 * sizeof(std::uint32_t)));
      ++stats.drawCalls;
      stats.triangles += b.quads * 2;
    }
  }
  // Puts back the state that later clears and draws depend on, and leaves the window's framebuffer
  // bound.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
