/*
 * Turns the quads and fans of UI graphics into one shared vertex and index list, cut into draw
 * commands. BeginLayer opens a canvas, SetGraphicState then sets the transform, colour, material
 * and clip, and the Quad and Fan calls that follow use them. Screen-space clips travel on the
 * command as a scissor rectangle, while world-space clips cut the polygons here.
 */
#include "engine/ui/UIMeshBuilder.h"

#include <cmath>

#include "engine/ui/UIMaterial.h"

namespace engine {

namespace {
bool SameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

void UIMeshBuilder::BeginLayer(bool worldSpace, const Matrix4x4& canvasToWorld) {
  worldSpace_ = worldSpace;
  canvasToWorld_ = canvasToWorld;
  // A new number stops Command from extending the previous canvas's batch, which is why it need
  // not compare worldSpace or the matrix.
  ++layer_;
}

void UIMeshBuilder::SetGraphicState(const Matrix4x4& toSpace, Color multiplier, const UIMaterial* material,
                                    bool hasClip, const Rect& clip) {
  toSpace_ = toSpace;
  // With both terms zero, x and y do not mix, which Quad requires before it snaps.
  axisAligned_ = toSpace(1, 0) == 0.f && toSpace(0, 1) == 0.f;
  multiplier_ = multiplier;
  material_ = material;
  hasClip_ = hasClip;
  clip_ = clip;
}

Vector2 UIMeshBuilder::ToSpace(Vector2 local) const {
  const Vector3 p = toSpace_.MultiplyPoint3x4(Vector3{local.x, local.y, 0.f});
  return {p.x, p.y};
}

Color32 UIMeshBuilder::Final(Color c) const {
  // The multiplier goes in first, so a desaturating material greys the combined colour.
  Color out = c * multiplier_;
  if (material_) out = material_->Apply(out);
  return Color32(out);
}

// Only the latest command can be extended, as joining an earlier one would change the draw order.
// A new one starts at the present end of the index list, so callers must ask for it before pushing
// indices, then raise indexCount themselves.
DrawCommand2D& UIMeshBuilder::Command(Texture2D* texture, bool alphaOnly) {
  const Rect scissor = (!worldSpace_ && hasClip_) ? clip_ : Rect{};
  auto& commands = list_->commands;
  if (!commands.empty() && commandLayer_ == layer_) {
    DrawCommand2D& last = commands.back();
    if (last.texture == texture && last.alphaOnlyTexture == alphaOnly && SameRect(last.clip, scissor)) return last;
  }
  DrawCommand2D cmd;
  cmd.texture = texture;
  cmd.firstIndex = static_cast<std::uint32_t>(list_->indices.size());
  cmd.clip = scissor;
  cmd.alphaOnlyTexture = alphaOnly;
  cmd.worldSpace = worldSpace_;
  cmd.worldMatrix = worldSpace_ ? canvasToWorld_ : Matrix4x4::identity();
  commands.push_back(cmd);
  commandLayer_ = layer_;
  return commands.back();
}

void UIMeshBuilder::Quad(const Vector2 local[4], const Vector2 uv[4], Color color, Texture2D* texture, bool alphaOnly,
                         bool snapToPixels) {
  ClipVertex v[8];
  for (int i = 0; i < 4; ++i) v[i] = {ToSpace(local[i]), uv[i]};
  if (snapToPixels && !worldSpace_ && axisAligned_) {
    // One offset for all four corners keeps the size: with the first corner at x 10.3 and the
    // opposite side at 50.8, they move to 10 and 50.5.
    const Vector2 offset{std::round(v[0].p.x) - v[0].p.x, std::round(v[0].p.y) - v[0].p.y};
    for (int i = 0; i < 4; ++i) v[i].p += offset;
  }
  const Color32 c = Final(color);
  if (worldSpace_ && hasClip_) {
    ClipVertex scratch[8];
    const int n = ClipPolygon(v, 4, scratch);
    EmitPolygon(v, n, c, texture, alphaOnly);
    return;
  }
  if (!worldSpace_ && hasClip_) {
    // Wholly outside the scissor: nothing to draw.
    float x0 = v[0].p.x, x1 = x0, y0 = v[0].p.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
      x0 = std::min(x0, v[i].p.x), x1 = std::max(x1, v[i].p.x);
      y0 = std::min(y0, v[i].p.y), y1 = std::max(y1, v[i].p.y);
    }
    // Touching counts as outside: with a clip from 0 to 100, a quad from 100 to 140 is dropped.
    if (x1 <= clip_.xMin() || x0 >= clip_.xMax() || y1 <= clip_.yMin() || y0 >= clip_.yMax()) return;
  }
  EmitPolygon(v, 4, c, texture, alphaOnly);
}

void UIMeshBuilder::Fan(Vector2 centre, Vector2 centreUv, const Vector2* ring, const Vector2* ringUv, int count,
                        Color color, Texture2D* texture) {
  // The fan is not closed: 5 ring points give 4 triangles, so a full circle must repeat its first
  // point at the end.
  if (count < 2) return;
  const Color32 c = Final(color);
  const ClipVertex middle{ToSpace(centre), centreUv};
  if (worldSpace_ && hasClip_) {
    for (int i = 0; i + 1 < count; ++i) {
      // Triangles are clipped one by one, as the whole fan may be concave or overflow the buffer;
      // 3 vertices plus 4 cuts fit in 8.
      ClipVertex tri[8] = {middle, {ToSpace(ring[i]), ringUv[i]}, {ToSpace(ring[i + 1]), ringUv[i + 1]}};
      ClipVertex scratch[8];
      const int n = ClipPolygon(tri, 3, scratch);
      EmitPolygon(tri, n, c, texture, false);
    }
    return;
  }
  DrawCommand2D& cmd = Command(texture, false);
  auto& vertices = list_->vertices;
  auto& indices = list_->indices;
  const auto base = static_cast<std::uint32_t>(vertices.size());
  vertices.push_back({middle.p, middle.uv, c});
  for (int i = 0; i < count; ++i) vertices.push_back({ToSpace(ring[i]), ringUv[i], c});
  for (int i = 0; i + 1 < count; ++i) {
    indices.push_back(base);
    indices.push_back(base + 1 + static_cast<std::uint32_t>(i));
    indices.push_back(base + 2 + static_cast<std::uint32_t>(i));
  }
  cmd.indexCount += static_cast<std::uint32_t>((count - 1) * 3);
}

void UIMeshBuilder::EmitPolygon(const ClipVertex* v, int count, Color32 color, Texture2D* texture, bool alphaOnly) {
  // Tested before Command, so a shape that was clipped away leaves no empty command behind.
  if (count < 3) return;
  DrawCommand2D& cmd = Command(texture, alphaOnly);
  auto& vertices = list_->vertices;
  auto& indices = list_->indices;
  const auto base = static_cast<std::uint32_t>(vertices.size());
  for (int i = 0; i < count; ++i) vertices.push_back({v[i].p, v[i].uv, color});
  // Triangles share vertex 0, which needs a convex outline: 5 vertices give 0-1-2, 0-2-3 and
  // 0-3-4.
  for (int i = 1; i + 1 < count; ++i) {
    indices.push_back(base);
    indices.push_back(base + static_cast<std::uint32_t>(i));
    indices.push_back(base + static_cast<std::uint32_t>(i + 1));
  }
  cmd.indexCount += static_cast<std::uint32_t>((count - 2) * 3);
}

// Works in place and returns the new vertex count, 0 when nothing is left. Both buffers need room
// for count + 4 vertices.
int UIMeshBuilder::ClipPolygon(ClipVertex* v, int count, ClipVertex* scratch) const {
  // Sutherland-Hodgman against the four edges; a convex polygon of n vertices gains at most one per edge.
  struct Plane {
    int axis;
    float value;
    bool keepAbove;
  };
  const Plane planes[4] = {{0, clip_.xMin(), true}, {0, clip_.xMax(), false}, {1, clip_.yMin(), true},
                           {1, clip_.yMax(), false}};
  ClipVertex* in = v;
  ClipVertex* out = scratch;
  for (const Plane& plane : planes) {
    int n = 0;
    auto inside = [&](const ClipVertex& p) {
      return plane.keepAbove ? p.p[plane.axis] >= plane.value : p.p[plane.axis] <= plane.value;
    };
    for (int i = 0; i < count; ++i) {
      const ClipVertex& a = in[i];
      const ClipVertex& b = in[(i + 1) % count];
      const bool aIn = inside(a);
      const bool bIn = inside(b);
      if (aIn) out[n++] = a;
      if (aIn != bIn) {
        // The ends lie on different sides, so the divisor is not zero. From x -10 to 30 against an
        // edge at 0, t is 0.25, and the uv is cut at the same fraction to keep the texture in
        // place.
        const float t = (plane.value - a.p[plane.axis]) / (b.p[plane.axis] - a.p[plane.axis]);
        out[n++] = {Vector2::LerpUnclamped(a.p, b.p, t), Vector2::LerpUnclamped(a.uv, b.uv, t)};
      }
    }
    count = n;
    ClipVertex* t = in;
    in = out;
    out = t;
    if (count == 0) break;
  }
  if (in != v) {
    for (int i = 0; i < count; ++i) v[i] = in[i];
  }
  return count;
}

}  // namespace engine
