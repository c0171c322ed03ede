/*
 * Answers questions about a canvas's mode, order, camera and scale, mostly by deferring to the
 * topmost canvas above it. OnEnable writes the canvas into its rect's slot and OnDisable clears
 * it, so the walks up the parents meet only enabled canvases. The same two calls register and
 * unregister it with the UISystem.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Canvas::SetRenderMode(RenderMode mode) {
  if (mode == renderMode_) return;
  renderMode_ = mode;
  if (RectTransform* rt = rectTransform(); rt && mode == RenderMode::WorldSpace) rt->ClearDrivenRoot();
  if (isActiveAndEnabled()) gameObject()->world()->System<UISystem>().PlaceRoot(*this);
}

bool Canvas::isWorldSpace() const {
  const Canvas* root = rootCanvas();
  return (root ? root : this)->renderMode_ == RenderMode::WorldSpace;
}

int Canvas::sortingOrder() const {
  // A nested canvas of order 5 under a root of order 2 reports 2, or 5 once it overrides sorting.
  if (overrideSorting_ || isRootCanvas()) return sortingOrder_;
  const Canvas* root = rootCanvas();
  return root ? root->sortingOrder_ : sortingOrder_;
}

Camera* Canvas::worldCamera() const { return worldCamera_.get(); }

void Canvas::SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

Camera* Canvas::eventCamera() const {
  // Null is the normal answer for a screen-space canvas, so callers must be ready for it.
  if (!isWorldSpace()) return nullptr;
  const Canvas* root = rootCanvas();
  if (Camera* camera = (root ? root : this)->worldCamera_.get()) return camera;
  return Camera::main();
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  // The root's own rootCanvas() is itself, so this recursion ends after one step.
  if (root && root != this) return root->scaleFactor();
  if (renderMode_ == RenderMode::WorldSpace) return 1.f;
  const auto* scaler = gameObject()->GetComponent<CanvasScaler>();
  // A disabled scaler is passed over and the canvas's own factor used.
  if (scaler && scaler->isActiveAndEnabled()) {
    return scaler->ComputeScaleFactor(Screen::width(), Screen::height(), Screen::dpi());
  }
  return scaleFactor_;
}

float Canvas::referencePixelsPerUnit() const {
  const Canvas* root = rootCanvas();
  const Canvas* c = root ? root : this;
  const auto* scaler = c->gameObject()->GetComponent<CanvasScaler>();
  return scaler ? scaler->referencePixelsPerUnit : 100.f;
}

float Canvas::dynamicPixelsPerUnit() const {
  const Canvas* root = rootCanvas();
  const Canvas* c = root ? root : this;
  const auto* scaler = c->gameObject()->GetComponent<CanvasScaler>();
  return scaler ? scaler->dynamicPixelsPerUnit : 1.f;
}

bool Canvas::isRootCanvas() const {
  const RectTransform* rt = gameObject()->GetComponent<RectTransform>();
  // The walk starts at the parent, so the canvas's own slot never counts against it.
  for (const RectTransform* r = rt ? rt->parentRect() : nullptr; r; r = r->parentRect()) {
    if (r->slots().canvas) return false;
  }
  return true;
}

Canvas* Canvas::rootCanvas() const {
  const RectTransform* rt = gameObject()->GetComponent<RectTransform>();
  Canvas* found = const_cast<Canvas*>(this);
  for (const RectTransform* r = rt ? rt->parentRect() : nullptr; r; r = r->parentRect()) {
    // There is no early exit: each canvas found further up replaces the last, so the topmost wins.
    // With none above, the result is this canvas, never null.
    if (r->slots().canvas) found = r->slots().canvas;
  }
  return found;
}

Rect Canvas::pixelRect() const {
  return {0.f, 0.f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::ForceUpdateCanvases() {
  if (World* world = World::TryCurrent()) world->System<UISystem>().UpdateCanvases();
}

void Canvas::OnEnable() {
  RectTransform* rt = rectTransform();
  rt->slots().canvas = this;
  UISystem& ui = gameObject()->world()->System<UISystem>();
  ui.Register(this);
  ui.PlaceRoot(*this);
}

void Canvas::OnDisable() {
  // The slot is emptied only while it still holds this canvas, so an entry written by another one
  // survives.
  if (RectTransform* rt = rectTransform(); rt && rt->slots().canvas == this) {
    rt->slots().canvas = nullptr;
    rt->ClearDrivenRoot();
  }
  if (World* world = gameObject()->world()) {
    if (auto* ui = world->FindSystem<UISystem>()) ui->Unregister(this);
  }
}

}  // namespace engine
