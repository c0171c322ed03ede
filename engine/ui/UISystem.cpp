/*
 * Rebuilds per-layer node lists from the canvas hierarchy, then draws from them and tests pointer
 * hits against them. UpdateCanvases starts at each active root canvas, and Visit recurses through
 * the children, passing down space, clip, alpha and pointer flags. SortLayers then fixes
 * drawOrder_, which FillOverlay walks forwards and Raycast backwards. Storage is reused from pass
 * to pass, so only the first layerCount_ layers, and the first count nodes in each, are current.
 * Raycast does no layout itself and sees what the latest pass left.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {
Rect Bounds(const Matrix4x4& m, const Rect& r) {
  const Vector3 corners[4] = {{r.xMin(), r.yMin(), 0.f}, {r.xMin(), r.yMax(), 0.f}, {r.xMax(), r.yMax(), 0.f},
                              {r.xMax(), r.yMin(), 0.f}};
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  for (int i = 0; i < 4; ++i) {
    const Vector3 p = m.MultiplyPoint3x4(corners[i]);
    if (i == 0) {
      x0 = x1 = p.x;
      y0 = y1 = p.y;
    } else {
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Rects that miss or only touch give a zero size, which EmptyClip detects. For x ranges 0..50 and
// 60..150, x0 is 60 and x1 is 50, so the width becomes 0 instead of -10.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin());
  const float y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax());
  const float y1 = std::min(a.yMax(), b.yMax());
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0.f, 0.f};
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

bool EmptyClip(const Rect& clip) { return clip.width <= 0.f || clip.height <= 0.f; }
}  // namespace

UISystem::UISystem(World& world)
    : world_(world), input_(world.System<InputSystem>()), render_(world.System<RenderSystem>()), events_(*this) {
  // The renderer calls back through this pointer, so the destructor must take it out again.
  render_.AddOverlaySource(this, kOverlayOrder);
}

UISystem::~UISystem() { render_.RemoveOverlaySource(this); }

// ---- canvases ---------------------------------------------------------------------------------------------------

void UISystem::Register(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UISystem::Unregister(Canvas* canvas) { std::erase(canvases_, canvas); }

void UISystem::PlaceRoot(Canvas& canvas) {
  RectTransform* rt = canvas.rectTransform();
  if (canvas.renderMode() == RenderMode::WorldSpace || !canvas.isRootCanvas()) {
    rt->ClearDrivenRoot();
    return;
  }
  const float scale = canvas.scaleFactor();
  const auto w = static_cast<float>(Screen::width());
  const auto h = static_cast<float>(Screen::height());
  // The root is sized in canvas units and scaled back up to fill the window. At 1920 by 1080 with
  // scale 2 it is 960 by 540 units, placed at (960, 540).
  rt->SetDrivenRoot({w / scale, h / scale}, {w * 0.5f, h * 0.5f, 0.f}, scale);
}

// ---- layout pass ------------------------------------------------------------------------------------------------

UISystem::Layer& UISystem::NewLayer(Canvas& canvas, bool worldSpace, const Matrix4x4& canvasToWorld, float ppu,
                                    float refPpu) {
  // Growing may move the vector, so a reference into layers_ taken before this call must not be
  // used after it.
  if (layerCount_ == layers_.size()) layers_.emplace_back();
  Layer& layer = layers_[layerCount_];
  layer.canvas = &canvas;
  layer.worldSpace = worldSpace;
  layer.sortingOrder = canvas.sortingOrder();
  layer.sequence = layerCount_;
  layer.canvasToWorld = canvasToWorld;
  layer.pixelsPerUnit = ppu;
  layer.referencePixelsPerUnit = refPpu;
  layer.count = 0;
  ++layerCount_;
  return layer;
}

void UISystem::UpdateCanvases() {
  layerCount_ = 0;
  for (std::size_t i = 0; i < canvases_.size(); ++i) {
    Canvas* canvas = canvases_[i];
    if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
    PlaceRoot(*canvas);
    RectTransform* rt = canvas->rectTransform();
    const bool world = canvas->renderMode() == RenderMode::WorldSpace;
    rt->SyncTransform();
    const Matrix4x4 canvasToWorld = world ? rt->transform()->localToWorldMatrix() : Matrix4x4::identity();
    const float ppu = world ? canvas->dynamicPixelsPerUnit() : canvas->scaleFactor();
    NewLayer(*canvas, world, canvasToWorld, ppu, canvas->referencePixelsPerUnit());
    const VisitState state{Matrix4x4::identity(), Rect{}, false, true, true, 1.f};
    const RectTransform* above = rt->parentRect();
    Visit(layerCount_ - 1, *rt, above ? above->rect() : Rect{}, state, world);
  }
  SortLayers();
}

void UISystem::Visit(std::size_t layerIndex, RectTransform& rect, const Rect& parentRect, const VisitState& state,
                     bool worldRoot) {
  GameObject* go = rect.gameObject();
  if (!go->activeInHierarchy()) return;
  UIComponentSlots& slots = rect.slots();
  // The fitter runs before the layout group, so the children are arranged within the size the
  // fitter has settled on.
  if (slots.sizeFitter) slots.sizeFitter->Fit();
  if (slots.layoutGroup) slots.layoutGroup->SetLayout();
  const Vector3 localPosition = rect.SyncTransformIn(parentRect);

  VisitState s = state;
  // A world-space root is the origin of its layer's space (canvas units); everything else composes.
  s.parentToSpace = worldRoot ? Matrix4x4::identity() : rect.ToSpace(state.parentToSpace, localPosition);
  if (const CanvasGroup* group = slots.canvasGroup) {
    // A group that ignores its parents replaces the inherited values; otherwise alpha multiplies
    // and the flags combine with AND. Under a 0.5 parent, a 0.5 group gives 0.25, or 0.5 when it
    // ignores parents.
    if (group->ignoreParentGroups()) {
      s.alpha = group->alpha();
      s.raycastable = group->blocksRaycasts();
      s.interactable = group->interactable();
    } else {
      s.alpha *= group->alpha();
      s.raycastable = s.raycastable && group->blocksRaycasts();
      s.interactable = s.interactable && group->interactable();
    }
  }
  if (slots.selectable) slots.selectable->SetGroupsAllowInteraction(s.interactable);

  const Rect local = rect.RectIn(parentRect);
  // The node is filled in before the children are visited, because listing them can grow the
  // vector and leave this reference dangling. Listing the parent first also puts it beneath its
  // children in drawing order.
  Node& node = List(layers_[layerIndex], s.parentToSpace);
  node.rect = &rect;
  node.graphic = slots.graphic;
  node.local = local;
  // This is the clip inherited from above. The mask step below changes only what the children
  // receive, so a mask does not cut its own graphic.
  node.clip = state.clip;
  node.hasClip = state.hasClip;
  node.raycastable = s.raycastable;
  node.alpha = s.alpha;

  if (const RectMask* mask = slots.mask) {
    // With local 0..200 by 0..100 and padding (10, 5, 10, 5), inner is 10..190 by 5..95. Clips are
    // upright boxes in the layer's space, so a rotated mask clips to the box around it.
    const Rect inner = Rect::MinMaxRect(local.xMin() + mask->padding.x, local.yMin() + mask->padding.y,
                                        local.xMax() - mask->padding.z, local.yMax() - mask->padding.w);
    const Rect bounds = Bounds(s.parentToSpace, inner);
    s.clip = s.hasClip ? Intersect(s.clip, bounds) : bounds;
    s.hasClip = true;
  }

  const auto& children = rect.transform()->children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    auto* child = children[i]->gameObject()->GetComponent<RectTransform>();
    if (child == nullptr) continue;  // a 3D object under a world-space canvas, say
    Canvas* nested = child->slots().canvas;
    if (nested && nested->overrideSorting()) {
      // The values are copied out because NewLayer may reallocate layers_ and invalidate parent.
      // The new layer shares the parent's space, and s still carries the clip, alpha and flags
      // from above.
      const Layer& parent = layers_[layerIndex];
      const bool world = parent.worldSpace;
      const Matrix4x4 canvasToWorld = parent.canvasToWorld;
      const float ppu = parent.pixelsPerUnit;
      const float refPpu = parent.referencePixelsPerUnit;
      NewLayer(*nested, world, canvasToWorld, ppu, refPpu);
      Visit(layerCount_ - 1, *child, local, s, false);
    } else {
      Visit(layerIndex, *child, local, s, false);
    }
  }
}

// A reused slot still holds an earlier pass's values, possibly for a different rect, so the caller
// must set every field except toSpace and the inverse.
UISystem::Node& UISystem::List(Layer& layer, const Matrix4x4& toSpace) {
  if (layer.count == layer.nodes.size()) layer.nodes.emplace_back();
  Node& slot = layer.nodes[layer.count++];
  // The inverse depends on toSpace alone: the very same bits keep it.
  if (slot.hasSpaceToLocal && std::memcmp(slot.toSpace.m, toSpace.m, sizeof toSpace.m) != 0) slot.hasSpaceToLocal = false;
  slot.toSpace = toSpace;
  return slot;
}

// Sorts indices, so the layers stay in their slots and their nodes can keep cached inverses
// between passes. sequence is unique within a pass, so no two layers compare equal and the order
// is the same each time.
void UISystem::SortLayers() {
  drawOrder_.clear();
  for (std::size_t i = 0; i < layerCount_; ++i) drawOrder_.push_back(i);
  std::sort(drawOrder_.begin(), drawOrder_.end(), [this](std::size_t a, std::size_t b) {
    const Layer& la = layers_[a];
    const Layer& lb = layers_[b];
    if (la.worldSpace != lb.worldSpace) return la.worldSpace;  // world-space canvases sit under the overlay
    if (la.sortingOrder != lb.sortingOrder) return la.sortingOrder < lb.sortingOrder;
    return la.sequence < lb.sequence;
  });
}

// Called from OnInput alone. UpdateCanvases also runs in FillOverlay, so stepping fades inside it
// would advance them more than once a frame.
void UISystem::AdvanceFades() {
  const float dt = Time::deltaTime();
  const float udt = Time::unscaledDeltaTime();
  for (std::size_t l = 0; l < layerCount_; ++l) {
    for (const Node& node : layers_[l].listed()) {
      if (node.graphic) node.graphic->AdvanceFade(dt, udt);
    }
  }
}

// ---- frame ------------------------------------------------------------------------------------------------------

void UISystem::OnInput() {
  UpdateCanvases();
  AdvanceFades();
  events_.Process(input_);
}

void UISystem::OnApplicationFocus(bool focused) {
  // Without focus the matching release may never arrive, which would leave a pointer held.
  if (!focused) events_.ReleaseAllPointers();
}

void UISystem::FillOverlay(DrawList2D& list, int /*width*/, int /*height*/) {
  // Layout takes the window size from Screen in PlaceRoot, not from this call's arguments.
  UpdateCanvases();
  mesh_.Begin(list);
  for (std::size_t li : drawOrder_) {
    const Layer& layer = layers_[li];
    mesh_.BeginLayer(layer.worldSpace, layer.canvasToWorld);
    mesh_.SetPixelsPerUnit(layer.pixelsPerUnit);
    mesh_.SetReferencePixelsPerUnit(layer.referencePixelsPerUnit);
    for (const Node& node : layer.listed()) {
      Graphic* graphic = node.graphic;
      if (graphic == nullptr || !graphic->isActiveAndEnabled()) continue;
      if (node.hasClip && EmptyClip(node.clip)) continue;
      // Tint alpha times group alpha: 0.5 and 0.5 draw at 0.25. At 0 the graphic is skipped here,
      // though Raycast makes no alpha check of its own.
      Color multiplier = graphic->tint();
      multiplier.a *= node.alpha;
      if (multiplier.a <= 0.f) continue;
      if (node.hasClip && !Bounds(node.toSpace, node.local).Overlaps(node.clip)) continue;
      mesh_.SetGraphicState(node.toSpace, multiplier, graphic->material().get(), node.hasClip, node.clip);
      graphic->Populate(mesh_, node.local);
    }
  }
}

// ---- hit testing ------------------------------------------------------------------------------------------------

void UISystem::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) {
  results.clear();
  hits_.clear();
  std::size_t rank = 0;
  for (auto it = drawOrder_.rbegin(); it != drawOrder_.rend(); ++it, ++rank) {
    const Layer& layer = layers_[*it];
    if (!layer.canvas->receivesPointerEvents()) continue;
    // Screen-space rays run along +z through the pointer. The start depth does not decide a hit,
    // because negative t is rejected only for world-space layers.
    Vector3 origin{screenPoint.x, screenPoint.y, -1000.f};
    Vector3 direction{0.f, 0.f, 1.f};
    Camera* camera = nullptr;
    if (layer.worldSpace) {
      camera = layer.canvas->eventCamera();
      if (camera == nullptr) continue;
      const Ray ray = camera->ScreenPointToRay(screenPoint);
      const Matrix4x4 worldToCanvas = layer.canvasToWorld.inverse();
      origin = worldToCanvas.MultiplyPoint3x4(ray.origin);
      direction = worldToCanvas.MultiplyVector(ray.direction);
    }
    for (std::size_t i = layer.count; i-- > 0;) {
      const Node& node = layer.nodes[i];
      const Graphic* graphic = node.graphic;
      if (graphic == nullptr || !graphic->raycastTarget() || !node.raycastable || !graphic->isActiveAndEnabled()) {
        continue;
      }
      if (node.hasClip && EmptyClip(node.clip)) continue;
      if (!node.hasSpaceToLocal) {
        node.spaceToLocal = node.toSpace.inverse();
        node.hasSpaceToLocal = true;
      }
      const Matrix4x4& spaceToLocal = node.spaceToLocal;
      const Vector3 o = spaceToLocal.MultiplyPoint3x4(origin);
      const Vector3 d = spaceToLocal.MultiplyVector(direction);
      // Only the front faces pointers: a card turned away (or seen edge-on) is not hit from behind.
      if (d.z <= 1e-9f) continue;
      // Solves for where the ray meets the rect's plane z = 0: with o.z = -1000 and d.z = 1, t is
      // 1000. The check above keeps the divisor from being zero.
      const float t = -o.z / d.z;
      if (layer.worldSpace && t < 0.f) continue;
      const Vector3 p = o + d * t;
      if (!node.local.Contains({p.x, p.y})) continue;
      // The t found in local space is reused in the layer's space, which works because the
      // direction is not normalized between the two. The clip is stored in the layer's space, so
      // it is tested there.
      const Vector3 inSpace = origin + direction * t;
      if (node.hasClip && !node.clip.Contains({inSpace.x, inSpace.y})) continue;
      if (!graphic->HitTest({p.x, p.y})) continue;
      RaycastResult hit;
      hit.gameObject = node.rect->gameObject();
      hit.distance = layer.worldSpace ? t : 0.f;
      hit.sortingOrder = layer.sortingOrder;
      hit.depth = static_cast<int>(i);
      hit.worldSpace = layer.worldSpace;
      hit.worldPosition = layer.worldSpace ? layer.canvasToWorld.MultiplyPoint3x4(inSpace) : inSpace;
      hit.screenPosition = screenPoint;
      hit.eventCamera = camera;
      hits_.push_back({hit, rank});
    }
  }
  // Screen-space hits come first, by layer rank and then list position, since their distance is 0.
  // World-space hits compare sortingOrder before distance, so order 1 at distance 5 beats order 0
  // at distance 2.
  std::sort(hits_.begin(), hits_.end(), [](const Hit& a, const Hit& b) {
    if (a.result.worldSpace != b.result.worldSpace) return !a.result.worldSpace;
    if (!a.result.worldSpace) {
      if (a.layerRank != b.layerRank) return a.layerRank < b.layerRank;
      return a.result.depth > b.result.depth;
    }
    if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
    if (a.result.distance != b.result.distance) return a.result.distance < b.result.distance;
    return a.result.depth > b.result.depth;
  });
  for (const Hit& h : hits_) results.push_back(h.result);
}

}  // namespace engine
