/*
 * Builds the mesh for a sprite or plain colour and reports its layout sizes. Populate is the entry
 * point for drawing: it resolves the texture, picks a path by type, and emits quads through
 * RectQuad or a triangle fan for a partial radial fill. The paths share SpriteUv for texture
 * coordinates, and sizes in sprite pixels become local units when divided by pixelsPerUnit.
 * Populate also stores the mesh's reference density, which pixelsPerUnit falls back on when there
 * is no canvas.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMeshBuilder.h"

namespace engine {

namespace {
// Maps a point in the rect linearly onto the uv range. An axis of zero size yields uvMin instead
// of a division by zero.
Vector2 UvAt(Vector2 p, const Rect& rect, Vector2 uvMin, Vector2 uvMax) {
  const float tx = rect.width != 0.f ? (p.x - rect.x) / rect.width : 0.f;
  const float ty = rect.height != 0.f ? (p.y - rect.y) / rect.height : 0.f;
  return {uvMin.x + (uvMax.x - uvMin.x) * tx, uvMin.y + (uvMax.y - uvMin.y) * ty};
}

void RectQuad(UIMeshBuilder& mesh, const Rect& r, Vector2 uvMin, Vector2 uvMax, Color color, Texture2D* texture) {
  // Drops empty pieces, such as the column of a zero-width border in a sliced sprite, so callers
  // need not check for them.
  if (r.width <= 0.f || r.height <= 0.f) return;
  // Lower-left, upper-left, upper-right, lower-right; the uvs must follow the same order.
  const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  const Vector2 uvs[4] = {{uvMin.x, uvMin.y}, {uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}};
  mesh.Quad(corners, uvs, color, texture);
}
}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

// A sprite at 200 pixels per unit on a canvas with reference 100 gives 2, so 64 sprite pixels span
// 32 local units. A reference of zero or less gives 1.
float Image::pixelsPerUnit() const {
  const std::shared_ptr<Sprite>& active = activeSprite();
  const float spritePpu = active ? active->pixelsPerUnit : 100.f;
  float reference = referencePixelsPerUnit_;
  if (const Canvas* c = canvas()) reference = c->referencePixelsPerUnit();
  return reference > 0.f ? spritePpu / reference : 1.f;
}

void Image::SetNativeSize() {
  const std::shared_ptr<Sprite>& active = activeSprite();
  if (!active) return;
  const float ppu = pixelsPerUnit();
  RectTransform* rt = rectTransform();
  // The size delta is added to the span between the anchors, so they are collapsed to a point
  // first to make it the actual size.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({active->width / ppu, active->height / ppu});
}

float Image::MinSize(int axis) {
  const std::shared_ptr<Sprite>& active = activeSprite();
  if (!active || type_ != Type::Sliced) return 0.f;
  const float ppu = pixelsPerUnit() * pixelsPerUnitMultiplier_;
  return axis == 0 ? (active->borderLeft + active->borderRight) / ppu
                   : (active->borderBottom + active->borderTop) / ppu;
}

float Image::PreferredSize(int axis) {
  const std::shared_ptr<Sprite>& active = activeSprite();
  if (!active) return 0.f;
  // A sliced image asks only for its borders, since its centre can stretch to fill the rest.
  if (type_ == Type::Sliced) return MinSize(axis);
  const float ppu = pixelsPerUnit();
  return (axis == 0 ? active->width : active->height) / ppu;
}

Image::UvRect Image::SpriteUv() const {
  const std::shared_ptr<Sprite>& active = activeSprite();
  UvRect uv;
  if (!active || !active->texture) return uv;
  const auto tw = static_cast<float>(active->texture->width());
  const auto th = static_cast<float>(active->texture->height());
  if (tw <= 0.f || th <= 0.f) return uv;
  // A sprite 32 pixels wide at x = 64 in a 128-pixel texture spans u from 0.5 to 0.75.
  uv.min = {active->x / tw, active->y / th};
  uv.max = {(active->x + active->width) / tw, (active->y + active->height) / th};
  return uv;
}

Rect Image::AspectRect(const Rect& rect) const {
  const std::shared_ptr<Sprite>& active = activeSprite();
  if (!preserveAspect_ || !active || active->width <= 0.f || active->height <= 0.f || rect.height <= 0.f) {
    return rect;
  }
  const Vector2 pivot = rectTransform() ? rectTransform()->pivot() : Vector2{0.5f, 0.5f};
  const float spriteRatio = active->width / active->height;
  const float rectRatio = rect.width / rect.height;
  Rect r = rect;
  // A sprite wider in proportion than the rect keeps the full width and gives up height: ratio 2
  // in a 100 by 100 rect gives h = 50. The pivot shares out the spare space, so pivot.y = 0.5
  // moves the result up by 25.
  if (spriteRatio > rectRatio) {
    const float h = r.width / spriteRatio;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    const float w = r.height * spriteRatio;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

void Image::Populate(UIMeshBuilder& mesh, const Rect& rect) {
  const std::shared_ptr<Sprite>& active = activeSprite();
  // Stored before a populate path runs, because sliced drawing may need it through pixelsPerUnit.
  referencePixelsPerUnit_ = mesh.referencePixelsPerUnit();
  Texture2D* texture = active ? ResolveTexture(active->texture) : nullptr;
  switch (type_) {
    case Type::Simple:
      PopulateSimple(mesh, AspectRect(rect), texture);
      break;
    case Type::Sliced:
      // PopulateSliced dereferences the sprite, so this test also keeps a missing one away from
      // it. Without borders the sprite is one stretched quad.
      if (active && (active->borderLeft > 0 || active->borderRight > 0 || active->borderTop > 0 ||
                      active->borderBottom > 0)) {
        PopulateSliced(mesh, rect, texture);
      } else {
        PopulateSimple(mesh, rect, texture);
      }
      break;
    case Type::Filled:
      PopulateFilled(mesh, AspectRect(rect), texture);
      break;
  }
}

void Image::PopulateSimple(UIMeshBuilder& mesh, const Rect& rect, Texture2D* texture) {
  const UvRect uv = SpriteUv();
  RectQuad(mesh, rect, uv.min, uv.max, color(), texture);
}

void Image::PopulateSliced(UIMeshBuilder& mesh, const Rect& rect, Texture2D* texture) {
  const std::shared_ptr<Sprite>& active = activeSprite();
  const float ppu = pixelsPerUnit() * pixelsPerUnitMultiplier_;
  float left = active->borderLeft / ppu, right = active->borderRight / ppu;
  float bottom = active->borderBottom / ppu, top = active->borderTop / ppu;
  // A rect smaller than its borders shrinks the borders in proportion, so the corners never overlap.
  if (left + right > rect.width && left + right > 0.f) {
    const float k = rect.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > rect.height && bottom + top > 0.f) {
    const float k = rect.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const UvRect uv = SpriteUv();
  const auto tw = static_cast<float>(active->texture ? active->texture->width() : 1);
  const auto th = static_cast<float>(active->texture ? active->texture->height() : 1);
  const float xs[4] = {rect.xMin(), rect.xMin() + left, rect.xMax() - right, rect.xMax()};
  const float ys[4] = {rect.yMin(), rect.yMin() + bottom, rect.yMax() - top, rect.yMax()};
  // The inner uvs use the full borders in texture pixels even when the drawn borders were shrunk,
  // so the corners are squeezed rather than cropped.
  const float us[4] = {uv.min.x, (active->x + active->borderLeft) / tw,
                       (active->x + active->width - active->borderRight) / tw, uv.max.x};
  const float vs[4] = {uv.min.y, (active->y + active->borderBottom) / th,
                       (active->y + active->height - active->borderTop) / th, uv.max.y};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter_) continue;
      RectQuad(mesh, Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]), {us[i], vs[j]}, {us[i + 1], vs[j + 1]},
               color(), texture);
    }
  }
}

void Image::PopulateFilled(UIMeshBuilder& mesh, const Rect& rect, Texture2D* texture) {
  if (fillAmount_ <= 0.f) return;
  const UvRect uv = SpriteUv();
  if (fillMethod_ == FillMethod::Radial360) {
    PopulateRadial(mesh, rect, texture);
    return;
  }
  Rect r = rect;
  Vector2 uvMin = uv.min, uvMax = uv.max;
  if (fillMethod_ == FillMethod::Horizontal) {
    // The quad and its uvs are cut by the same fraction, so the sprite is uncovered rather than
    // squeezed. For x from 0 to 200 and amount 0.25 from the right, the quad covers 150 to 200
    // with the last quarter of the u range.
    const float w = rect.width * fillAmount_;
    const float du = (uv.max.x - uv.min.x) * fillAmount_;
    if (fillOrigin_ == Right) {
      r.x = rect.xMax() - w;
      uvMin.x = uv.max.x - du;
    } else {
      uvMax.x = uv.min.x + du;
    }
    r.width = w;
  } else {
    const float h = rect.height * fillAmount_;
    const float dv = (uv.max.y - uv.min.y) * fillAmount_;
    if (fillOrigin_ == Top) {
      r.y = rect.yMax() - h;
      uvMin.y = uv.max.y - dv;
    } else {
      uvMax.y = uv.min.y + dv;
    }
    r.height = h;
  }
  RectQuad(mesh, r, uvMin, uvMax, color(), texture);
}

void Image::PopulateRadial(UIMeshBuilder& mesh, const Rect& rect, Texture2D* texture) {
  if (rect.width <= 0.f || rect.height <= 0.f) return;
  const UvRect uv = SpriteUv();
  if (fillAmount_ >= 1.f) {
    PopulateSimple(mesh, rect, texture);
    return;
  }
  // Angles are measured in the rect's unit square, so 45 degrees always lands on a corner, as it does in the
  // sprite's picture.
  static constexpr float kStart[4] = {270.f, 0.f, 90.f, 180.f};  // bottom, right, top, left
  const float start = kStart[std::clamp(fillOrigin_, 0, 3)];
  const float sweep = 360.f * fillAmount_;
  const float direction = fillClockwise_ ? -1.f : 1.f;
  const Vector2 centre = rect.center();
  const Vector2 half{rect.width * 0.5f, rect.height * 0.5f};
  auto boundary = [&](float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    const Vector2 d{std::cos(radians), std::sin(radians)};
    // Stretches the direction until its larger component is 1, which puts it on the edge of the
    // square: 45 degrees gives (0.71, 0.71) * 1.41 = (1, 1), a corner.
    const float s = 1.f / std::max(std::abs(d.x), std::abs(d.y));
    return Vector2{centre.x + d.x * s * half.x, centre.y + d.y * s * half.y};
  };
  // Holds the start, up to four corners and the end, so six points at most.
  Vector2 ring[6];
  Vector2 ringUv[6];
  int n = 0;
  ring[n++] = boundary(start);
  // Corners passed on the way, in sweep order.
  float cornerOffsets[4];
  int corners = 0;
  for (float corner : {45.f, 135.f, 225.f, 315.f}) {
    // Degrees from the start to the corner in the sweep direction; adding 720 keeps the fmod
    // argument positive. From the bottom (270), clockwise and half filled, corners 135 and 225
    // give 135 and 45, while 45 and 315 give 225 and 315, past the sweep of 180. A corner exactly
    // at the end of the sweep is left out because the end point is added separately.
    float offset = std::fmod((corner - start) * direction + 720.f, 360.f);
    if (offset > 0.f && offset < sweep) cornerOffsets[corners++] = offset;
  }
  // The corners were visited by angle, not in sweep order. This insertion sort turns 135, 45 into
  // 45, 135, so the fan's outline does not cross itself.
  for (int i = 1; i < corners; ++i) {
    for (int k = i; k > 0 && cornerOffsets[k - 1] > cornerOffsets[k]; --k) {
      std::swap(cornerOffsets[k - 1], cornerOffsets[k]);
    }
  }
  for (int i = 0; i < corners; ++i) ring[n++] = boundary(start + direction * cornerOffsets[i]);
  ring[n++] = boundary(start + direction * sweep);
  for (int i = 0; i < n; ++i) ringUv[i] = UvAt(ring[i], rect, uv.min, uv.max);
  mesh.Fan(centre, UvAt(centre, rect, uv.min, uv.max), ring, ringUv, n, color(), texture);
}

}  // namespace engine
