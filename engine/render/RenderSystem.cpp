/*
 * Runs one world's frame from plain lists of pointers that components add themselves to and remove
 * themselves from; the system does not own them. OnRender resets the stats, advances particles and
 * trails, and may fill the shared overlay list, all before it decides whether a window lets it
 * draw. With a window it sorts a copy of the camera list, passes each camera to the window's
 * GlRenderer, then draws the overlay, runs the hooks, writes a requested screenshot and presents.
 * A screenshot request is just a stored path and a state, picked up by the next OnRender.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/Window.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Null and already listed pointers are ignored, so registering a component twice leaves one entry
// and a single RemoveItem takes it out completely.
template <class T>
void AddUnique(std::vector<T*>& list, T* item) {
  if (item != nullptr && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// An item that is not in the list is ignored, so a second unregister changes nothing.
template <class T>
void RemoveItem(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);  // keeps creation order, which Camera::main and draw order rely on
}

}  // namespace

RenderSystem::OverlaySource::~OverlaySource() = default;

RenderSettings& RenderSettings::Current() { return World::Current().System<RenderSystem>().settings(); }

RenderSystem::RenderSystem(World& world) : world_(world) {
  cameras_.reserve(8);
  lights_.reserve(8);
  renderers_.reserve(256);
  particleSystems_.reserve(32);
  lines_.reserve(16);
  trails_.reserve(16);
  overlays_.reserve(8);
}

RenderSystem::~RenderSystem() = default;

bool RenderSystem::drawing() const {
  const Window* window = Window::Current();
  return !Application::isHeadless() && window != nullptr;
}

// Adding a source again moves it: the old entry goes first, and the new one gets a fresh sequence
// number, so it lands after the others of equal order. With A at 0 and B at 10, adding C at 0
// gives A, C, B.
void RenderSystem::AddOverlaySource(OverlaySource* source, int order) {
  if (source == nullptr) return;
  RemoveOverlaySource(source);
  overlays_.push_back({source, order, ++overlaySequence_});
  std::stable_sort(overlays_.begin(), overlays_.end(), [](const OverlayEntry& a, const OverlayEntry& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
}

void RenderSystem::RemoveOverlaySource(OverlaySource* source) {
  std::erase_if(overlays_, [source](const OverlayEntry& e) { return e.source == source; });
}

Subscription RenderSystem::AddPostRenderHook(std::function<void()> hook) { return postRender_.Subscribe(std::move(hook)); }

void RenderSystem::Register(Camera* camera) { AddUnique(cameras_, camera); }
void RenderSystem::Unregister(Camera* camera) { RemoveItem(cameras_, camera); }
void RenderSystem::Register(Light* light) { AddUnique(lights_, light); }
void RenderSystem::Unregister(Light* light) { RemoveItem(lights_, light); }
void RenderSystem::Register(Renderer* renderer) { AddUnique(renderers_, renderer); }
void RenderSystem::Unregister(Renderer* renderer) { RemoveItem(renderers_, renderer); }
void RenderSystem::Register(ParticleSystem* system) { AddUnique(particleSystems_, system); }
void RenderSystem::Unregister(ParticleSystem* system) { RemoveItem(particleSystems_, system); }
void RenderSystem::Register(LineRenderer* line) { AddUnique(lines_, line); }
void RenderSystem::Unregister(LineRenderer* line) { RemoveItem(lines_, line); }
void RenderSystem::Register(TrailRenderer* trail) { AddUnique(trails_, trail); }
void RenderSystem::Unregister(TrailRenderer* trail) { RemoveItem(trails_, trail); }

void RenderSystem::FillOverlays() {
  overlayList_.Clear();
  // Sources may add or remove sources while filling; walk by index over the list as it stands.
  for (std::size_t i = 0; i < overlays_.size(); ++i) {
    overlays_[i].source->FillOverlay(overlayList_, Screen::width(), Screen::height());
  }
}

void RenderSystem::OnRender() {
  // Later steps add to these counters, so they must start from zero each frame or the totals would
  // run on.
  stats_ = RenderStats{};
  // Comes before the window check so that particles and trails advance in headless runs too.
  Simulate();
  Window* window = Window::Current();
  const bool drawing = !Application::isHeadless() && window != nullptr;
  if (drawing || fillOverlaysWithoutWindow_) FillOverlays();
  if (!drawing) {
    if (!screenshotPath_.empty()) {
      Log::Error("Screenshot '{}' not written: nothing is drawn without a window", screenshotPath_.string());
      screenshotPath_.clear();
      // Settles the request as Failed, so a caller polling screenshotState() is not left at
      // Pending.
      screenshotState_ = ScreenshotState::Failed;
    }
    return;
  }
  GlRenderer& gl = window->renderer();
  gl.BeginFrame(Screen::width(), Screen::height());
  // Lower depth first; equal depths keep creation order. Insertion sort: stable without std::stable_sort's
  // temporary buffer, and there are only a few cameras.
  sortedCameras_.assign(cameras_.begin(), cameras_.end());
  for (std::size_t i = 1; i < sortedCameras_.size(); ++i) {
    Camera* c = sortedCameras_[i];
    std::size_t j = i;
    // The strict comparison stops at an equal depth, which is what keeps ties in creation order.
    // Depths 2, 0, 2 become 0, 2, 2: the 0 moves in front of the first 2, and the last 2 stays
    // behind it.
    for (; j > 0 && sortedCameras_[j - 1]->depth() > c->depth(); --j) sortedCameras_[j] = sortedCameras_[j - 1];
    sortedCameras_[j] = c;
  }
  for (Camera* camera : sortedCameras_) {
    gl.RenderCamera(*camera, *this, stats_);
    ++stats_.cameras;
  }
  gl.EndScene(stats_);
  gl.DrawOverlay(overlayList_, Screen::width(), Screen::height(), Camera::main(), stats_);
  // Hooks run before the screenshot is read, so what they draw to the screen is in the PNG; both
  // must precede Present, which gives the frame up.
  postRender_.Invoke();
  WriteRequestedScreenshot();
  window->Present();
}

void RenderSystem::WriteRequestedScreenshot() {
  if (screenshotPath_.empty()) return;
  // The 1x1 size is only a placeholder, because reading the screen resizes the texture.
  Texture2D shot(1, 1, TextureFormat::RGB24);
  bool ok = ReadScreenPixels(shot);
  if (!ok) Log::Error("Screenshot '{}' not written: the frame could not be read back", screenshotPath_.string());
  // The short circuit keeps SavePng from writing the placeholder's pixels when the read failed.
  ok = ok && shot.SavePng(screenshotPath_);
  if (ok) Log::Info("Screenshot written to {}", screenshotPath_.string());
  screenshotState_ = ok ? ScreenshotState::Written : ScreenshotState::Failed;
  // An empty path means no request, so clearing it on success and failure alike makes each request
  // last for one frame.
  screenshotPath_.clear();
}

void RenderSystem::RequestScreenshot(std::filesystem::path path) {
  // There is one slot: a second request before the next frame replaces the first path, and only
  // the later file is written.
  screenshotPath_ = std::move(path);
  screenshotState_ = ScreenshotState::Pending;
}

bool RenderSystem::ReadScreenPixels(Texture2D& into) {
  Window* window = Window::Current();
  if (Application::isHeadless() || window == nullptr) return false;
  return window->renderer().ReadScreen(Screen::width(), Screen::height(), into);
}

bool RenderSystem::ReadPixels(const RenderTexture& source, Texture2D& into) {
  Window* window = Window::Current();
  if (Application::isHeadless() || window == nullptr) return false;
  return window->renderer().ReadTarget(source, into);
}

// Particles advance by the frame's elapsed time, while trails record samples against the absolute
// clock.
void RenderSystem::Simulate() {
  const float dt = Time::deltaTime();
  for (ParticleSystem* ps : particleSystems_) ps->Simulate(dt);
  const float now = Time::time();
  for (TrailRenderer* trail : trails_) trail->Sample(now);
}

}  // namespace engine
