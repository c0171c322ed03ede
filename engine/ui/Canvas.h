#pragma once
// The root of a UI hierarchy. Screen-space canvases cover the window, scaled by their CanvasScaler (or their own
// scale factor without one) and are drawn over the 3D scene in sorting order, higher on top. World-space canvases
// live in the 3D world (on a model in the garage): drawn with the camera's view and hit-tested along the camera's
// ray; they always sit below the screen-space ones.
//
// A canvas under another canvas is part of it, unless it overrides sorting: then it is drawn and hit-tested as
// its own layer with its own sorting order (pop-up lists use this to sit above everything).

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;
class CanvasScaler;

// ScreenSpaceCamera is drawn and hit-tested as an overlay (the game draws no 3D inside the UI).
enum class RenderMode : std::uint8_t { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public UIBehaviour {
 public:
  Canvas() = default;
  Canvas(const Canvas& other) = default;

  [[nodiscard]] RenderMode renderMode() const { return renderMode_; }
  // A canvas made world-space keeps its Transform as it is: place and scale it in the world (0.01 per unit
  // suits a card on a vehicle).
  void SetRenderMode(RenderMode mode);
  [[nodiscard]] bool isWorldSpace() const;
  [[nodiscard]] int sortingOrder() const;
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  [[nodiscard]] bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value) { overrideSorting_ = value; }
  // The camera that draws and hit-tests a world-space canvas; the main camera when unset.
  [[nodiscard]] Camera* worldCamera() const;
  void SetWorldCamera(Camera* camera);
  [[nodiscard]] Camera* eventCamera() const;
  // Whether pointers hit this canvas at all (off for decoration-only canvases).
  [[nodiscard]] bool receivesPointerEvents() const { return receivesPointerEvents_; }
  void SetReceivesPointerEvents(bool value) { receivesPointerEvents_ = value; }

  // Screen pixels per canvas unit: the scaler's answer for the current screen, else the canvas's own value.
  // World-space canvases are in world units: 1.
  [[nodiscard]] float scaleFactor() const;
  void SetScaleFactor(float value) { scaleFactor_ = value > 0.f ? value : 1.f; }
  [[nodiscard]] float referencePixelsPerUnit() const;
  // Texture pixels per canvas unit for text on a world-space canvas (crisper when the canvas is seen larger).
  [[nodiscard]] float dynamicPixelsPerUnit() const;

  // No enabled canvas above it.
  [[nodiscard]] bool isRootCanvas() const;
  [[nodiscard]] Canvas* rootCanvas() const;
  // Drawn and hit-tested as its own layer: a root, or a nested canvas that overrides sorting.
  [[nodiscard]] bool isLayerRoot() const { return isRootCanvas() || overrideSorting_; }
  // The screen area a screen-space canvas covers, in pixels.
  [[nodiscard]] Rect pixelRect() const;

  // Lays out every canvas now (normally done at the start of the frame and before drawing).
  static void ForceUpdateCanvases();

  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  bool receivesPointerEvents_ = true;
  float scaleFactor_ = 1.f;
  Ref<Camera> worldCamera_;
};

}  // namespace engine
