// The screen cameras' target when the quality level renders at another resolution or with multisampling.

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/GlRendererImpl.h"
#include "engine/render/QualitySettings.h"

namespace engine {
namespace {

// GL ignores name 0 in these deletes, so a target that was never built, or has no depth buffer,
// can be passed too. The reset drops the dead names.
void ReleaseTarget(GlSceneTarget& t) {
  glDeleteFramebuffers(1, &t.framebuffer);
  glDeleteRenderbuffers(1, &t.color);
  glDeleteRenderbuffers(1, &t.depth);
  t = GlSceneTarget{};
}

// A framebuffer of colour and depth renderbuffers; false (and released) when the driver refuses it.
bool MakeTarget(GlSceneTarget& t, int width, int height, int samples, bool withDepth) {
  // Frees the old storage first, so rebuilding at a new size leaks nothing.
  ReleaseTarget(t);
  t.width = width;
  t.height = height;
  t.samples = samples;
  glGenFramebuffers(1, &t.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  glGenRenderbuffers(1, &t.color);
  glBindRenderbuffer(GL_RENDERBUFFER, t.color);
  // A sample count of 0 asks for ordinary storage, so the same call serves the multisampled scene
  // target and the single-sampled resolve target.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.color);
  if (withDepth) {
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  }
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // The status describes the bound framebuffer, so it is read before this unbind; afterwards a
  // refused target leaves the window bound for drawing.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status == GL_FRAMEBUFFER_COMPLETE) return true;
  Log::Error("Scene target {}x{} with {} samples is not usable (framebuffer status {:#x}); drawing to the window",
             width, height, samples, status);
  ReleaseTarget(t);
  return false;
}

// The largest power of two not above `requested` and the driver's limit; 0 for none.
int SupportedSamples(int requested, int maxSamples) {
  // With 6 requested and a limit of 4, this goes 1, 2, 4 and stops because 8 is above 4. A request
  // of 0 or 1 stays at 1 and is returned as 0.
  int samples = 1;
  while (samples * 2 <= std::min(requested, maxSamples)) samples *= 2;
  return samples > 1 ? samples : 0;
}

}  // namespace

void GlRenderer::Impl::BeginScene(int width, int height) {
  // Zero means the driver has not been asked yet; the floor of 1 below keeps the query from
  // repeating.
  if (maxSamples == 0) {
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    maxSamples = std::max(maxSamples, 1);
  }
  const QualityLevel& level = QualitySettings::current();
  const float scale = std::clamp(level.renderScale, 0.25f, 1.f);
  const int samples = SupportedSamples(level.antiAliasing, maxSamples);
  // Drawing straight to the window is the default that every early return below leaves in place.
  screenFramebuffer = 0;
  screenScale = 1.f;
  // Full size without multisampling needs no target, so those of an earlier quality level are
  // freed. The size test also keeps the division by width below from meeting zero.
  if ((scale >= 1.f && samples == 0) || width <= 0 || height <= 0) {
    if (sceneTarget.framebuffer != 0) ReleaseSceneTargets();
    return;
  }
  // A width of 1366 at scale 0.75 is 1024.5 and rounds to 1025; a width of 1 at 0.25 rounds to 0
  // and is raised to 1.
  const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
  if (sceneTarget.width != w || sceneTarget.height != h || sceneTarget.samples != samples ||
      sceneTarget.framebuffer == 0) {
    if (!MakeTarget(sceneTarget, w, h, samples, true)) return;
    // If the resolve target fails, the scene target must go too: left in place, it would pass the
    // check above next time and EndScene would have nothing to resolve into.
    if (samples > 1 && !MakeTarget(resolveTarget, w, h, 0, false)) {
      ReleaseTarget(sceneTarget);
      return;
    }
    if (samples == 0) ReleaseTarget(resolveTarget);
  }
  screenFramebuffer = sceneTarget.framebuffer;
  // Taken from the rounded width, so it matches the real target: 1025 / 1366 is about 0.7504, not
  // 0.75.
  screenScale = static_cast<float>(w) / static_cast<float>(width);
  glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
  glViewport(0, 0, w, h);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlRenderer::Impl::EndScene() {
  if (screenFramebuffer == 0) return;
  // The scissor test clips blits as well, so a rectangle left on by earlier drawing would cut the
  // copy.
  glDisable(GL_SCISSOR_TEST);
  GLuint source = sceneTarget.framebuffer;
  if (sceneTarget.samples > 1) {
    // A multisampled source resolves only into a target of its own size.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneTarget.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveTarget.framebuffer);
    glBlitFramebuffer(0, 0, sceneTarget.width, sceneTarget.height, 0, 0, sceneTarget.width, sceneTarget.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    source = resolveTarget.framebuffer;
  }
  // A same-size copy stays exact with nearest filtering; a stretched one is smoothed with linear.
  const bool scaled = sceneTarget.width != screenWidth || sceneTarget.height != screenHeight;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, sceneTarget.width, sceneTarget.height, 0, 0, screenWidth, screenHeight, GL_COLOR_BUFFER_BIT,
                    scaled ? GL_LINEAR : GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Marks the scene as finished, so a second EndScene returns at once.
  screenFramebuffer = 0;
  screenScale = 1.f;
}

void GlRenderer::Impl::ReleaseSceneTargets() {
  ReleaseTarget(sceneTarget);
  ReleaseTarget(resolveTarget);
}

}  // namespace engine
