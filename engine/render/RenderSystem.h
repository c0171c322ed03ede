#pragma once
// The world's renderer. In OnRender it simulates particles and trails, then, with a window open, draws every
// enabled camera (by depth) — sky or clear, opaque meshes, transparent meshes, particles, lines and trails, with
// directional lights, ambient and fog — then the 2D overlay (DrawList2D from every overlay source, in order),
// then the post-render hooks, then presents the frame.
//
// Null backend: headless (Application::isHeadless()) or with no window open, nothing touches GL, but the same
// components register and simulate, and overlay sources are still asked to fill their lists so UI layout and
// hit-testing behave as in the window (filling is cheap; drawing is what is skipped). Post-render hooks run only
// with a window.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/event/Event.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Camera;
class Light;
class Renderer;
class ParticleSystem;
class LineRenderer;
class TrailRenderer;
class RenderTexture;
class GlRenderer;
class World;

struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;
  int meshes = 0;          // mesh renderers drawn (summed over cameras)
  int particles = 0;       // live particles drawn
  std::int64_t triangles = 0;
  int sceneWidth = 0;      // pixels the screen cameras drew at (the window's size times the render scale)
  int sceneHeight = 0;
  int samples = 0;         // multisampling of the screen cameras (0: none)
};

class RenderSystem final : public WorldSystem {
 public:
  // Whether overlay sources (the UI) fill their draw lists when nothing is drawn. On by default so headless
  // tests can inspect the lists; batch runs of the game turn it off, since filling is half a headless frame.
  static void SetFillOverlaysWithoutWindow(bool fill) { fillOverlaysWithoutWindow_ = fill; }
  [[nodiscard]] static bool fillOverlaysWithoutWindow() { return fillOverlaysWithoutWindow_; }

  struct OverlaySource {
    virtual ~OverlaySource();
    // Fill `list` (already cleared) in window pixels; width and height are the screen's.
    virtual void FillOverlay(DrawList2D& list, int width, int height) = 0;
  };

  explicit RenderSystem(World& world);
  ~RenderSystem() override;

  void OnRender() override;

  // Lower order draws first (below). The owner removes its source before it dies.
  void AddOverlaySource(OverlaySource* source, int order);
  void RemoveOverlaySource(OverlaySource* source);
  // Runs after the overlay, before the frame is presented (window only): debug UI drawn straight with GL.
  [[nodiscard]] Subscription AddPostRenderHook(std::function<void()> hook);

  [[nodiscard]] RenderSettings& settings() { return settings_; }
  [[nodiscard]] const RenderSettings& settings() const { return settings_; }
  [[nodiscard]] const RenderStats& stats() const { return stats_; }
  // True when frames are really drawn (a window is open and the run is not headless).
  [[nodiscard]] bool drawing() const;

  // Reads the last drawn frame (before presentation: call from a post-render hook or after Tick; the back buffer
  // keeps it until the next frame) into `into`, resized to the screen. False without a window.
  bool ReadScreenPixels(class Texture2D& into);
  // Reads a render texture's colour into `into`. False without a window.
  bool ReadPixels(const RenderTexture& source, Texture2D& into);
  // Writes a PNG of the next presented frame (or, headless, logs one error line and writes nothing).
  void RequestScreenshot(std::filesystem::path path);
  enum class ScreenshotState : std::uint8_t { None, Pending, Written, Failed };
  [[nodiscard]] ScreenshotState screenshotState() const { return screenshotState_; }

  // ---- registration (components call these in OnEnable/OnDisable) ----
  void Register(Camera* camera);
  void Unregister(Camera* camera);
  void Register(Light* light);
  void Unregister(Light* light);
  void Register(Renderer* renderer);
  void Unregister(Renderer* renderer);
  void Register(ParticleSystem* system);
  void Unregister(ParticleSystem* system);
  void Register(LineRenderer* line);
  void Unregister(LineRenderer* line);
  void Register(TrailRenderer* trail);
  void Unregister(TrailRenderer* trail);

  [[nodiscard]] const std::vector<Camera*>& cameras() const { return cameras_; }
  [[nodiscard]] const std::vector<Light*>& lights() const { return lights_; }
  [[nodiscard]] const std::vector<Renderer*>& renderers() const { return renderers_; }
  [[nodiscard]] const std::vector<ParticleSystem*>& particleSystems() const { return particleSystems_; }
  [[nodiscard]] const std::vector<LineRenderer*>& lines() const { return lines_; }
  [[nodiscard]] const std::vector<TrailRenderer*>& trails() const { return trails_; }

 private:
  struct OverlayEntry {
    OverlaySource* source;
    int order;
    std::uint64_t sequence;
  };
  void Simulate();
  void FillOverlays();
  void WriteRequestedScreenshot();

  World& world_;
  RenderSettings settings_;
  RenderStats stats_;
  std::vector<Camera*> cameras_;
  std::vector<Camera*> sortedCameras_;
  std::vector<Light*> lights_;
  std::vector<Renderer*> renderers_;
  std::vector<ParticleSystem*> particleSystems_;
  std::vector<LineRenderer*> lines_;
  std::vector<TrailRenderer*> trails_;
  std::vector<OverlayEntry> overlays_;
  std::uint64_t overlaySequence_ = 0;
  DrawList2D overlayList_;
  Event<> postRender_;
  std::filesystem::path screenshotPath_;
  ScreenshotState screenshotState_ = ScreenshotState::None;
  static inline bool fillOverlaysWithoutWindow_ = true;
};

}  // namespace engine
