#pragma once
// The world's UI: every enabled canvas, laid out, hit-tested and drawn.
//
// Each pass walks every canvas's active hierarchy top-down: canvas scaler and root placement, size fitters,
// layout groups, rect positions written to the Transforms, canvas-group alpha / interactable / blocksRaycasts
// and mask clip rects carried down. The result is a flat list per layer (a root canvas, or a nested canvas
// that overrides sorting) in drawing order, which both drawing and hit-testing read.
//
// When pointer events are routed: at the start of the frame (OnInput), right after the input system has read
// the frame's events (it is made before this system, so its OnInput runs first) and after a fresh layout pass.
// Game code therefore sees this frame's clicks in its Update, and a click lands on what was drawn at the end of
// the previous frame plus whatever code changed in between, which is exactly what a player saw when tapping.
//
// Drawing: the renderer asks every overlay source to fill its list each frame (also headless, where nothing is
// drawn); this system lays out again (Update and LateUpdate may have changed things) and fills the list:
// world-space canvases first, then screen-space canvases by sorting order.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIMeshBuilder.h"

namespace engine {

class Canvas;
class Graphic;
class InputSystem;
class RectTransform;
class World;

class UISystem final : public WorldSystem, public RenderSystem::OverlaySource {
 public:
  static constexpr int kOverlayOrder = 100;

  explicit UISystem(World& world);
  ~UISystem() override;
  UISystem(const UISystem&) = delete;
  UISystem& operator=(const UISystem&) = delete;

  void OnInput() override;
  void OnApplicationFocus(bool focused) override;
  void FillOverlay(DrawList2D& list, int width, int height) override;

  // Lays out every canvas for the current screen size now.
  void UpdateCanvases();
  // Every raycast target under a screen point, top-most first: screen-space layers by sorting order (later
  // drawn first among equals), then world-space ones by sorting order and distance. A graphic turned so its
  // back faces the viewer is not hit.
  void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results);
  [[nodiscard]] EventSystem& eventSystem() { return events_; }

  // ---- canvases ----
  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);
  // Places a screen-space root canvas over the screen (size, position, scale) now.
  void PlaceRoot(Canvas& canvas);
  [[nodiscard]] const std::vector<Canvas*>& canvases() const { return canvases_; }

 private:
  struct Node {
    RectTransform* rect;
    Graphic* graphic;       // null when it has none, or it is disabled
    Matrix4x4 toSpace;      // local to the layer's space
    Rect local;             // the rect in local units
    Rect clip;              // in the layer's space
    bool hasClip;
    bool raycastable;       // canvas groups above let pointers hit it
    float alpha;            // canvas groups' alpha
    // toSpace's inverse, made by the first raycast that needs it and kept while later passes list a node with the
    // very same toSpace in this slot (a resting screen inverts nothing frame after frame).
    mutable Matrix4x4 spaceToLocal = Matrix4x4::identity();
    mutable bool hasSpaceToLocal = false;
  };
  struct Layer {
    Canvas* canvas = nullptr;
    bool worldSpace = false;
    int sortingOrder = 0;
    std::uint64_t sequence = 0;
    Matrix4x4 canvasToWorld = Matrix4x4::identity();
    float pixelsPerUnit = 1.f;
    float referencePixelsPerUnit = 100.f;
    std::vector<Node> nodes;  // the first `count` are this pass's; the rest are left from earlier passes
    std::size_t count = 0;
    [[nodiscard]] std::span<const Node> listed() const { return {nodes.data(), count}; }
  };
  struct VisitState {
    Matrix4x4 parentToSpace;
    Rect clip;
    bool hasClip;
    bool raycastable;
    bool interactable;
    float alpha;
  };
  Layer& NewLayer(Canvas& canvas, bool worldSpace, const Matrix4x4& canvasToWorld, float ppu, float refPpu);
  // `parentRect` is the rect of rect's parent as this pass found it. A rect depends only on its ancestors' anchors
  // and sizes, and nothing further down the pass changes those (fitters and layout groups size their own rect and
  // their children), so handing it down saves recomputing the chain above every node.
  void Visit(std::size_t layerIndex, RectTransform& rect, const Rect& parentRect, const VisitState& state,
             bool isLayerRoot);
  // The layer's next node, with its space set (and the inverse kept when the space is unchanged); the caller fills
  // in the rest.
  Node& List(Layer& layer, const Matrix4x4& toSpace);
  void SortLayers();
  void AdvanceFades();

  World& world_;
  InputSystem& input_;
  RenderSystem& render_;
  std::vector<Canvas*> canvases_;
  std::vector<Layer> layers_;
  std::size_t layerCount_ = 0;
  std::vector<std::size_t> drawOrder_;
  struct Hit {
    RaycastResult result;
    std::size_t layerRank;
  };
  std::vector<Hit> hits_;
  EventSystem events_;
  UIMeshBuilder mesh_;
};

}  // namespace engine
