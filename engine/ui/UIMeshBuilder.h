#pragma once
// Turns the geometry graphics describe in their local rect space into DrawList2D vertices: moved into the
// layer's space (window pixels for a screen-space canvas, canvas units for a world-space one), tinted by the
// graphic's colour multiplier (cross-fade, canvas-group alpha, material), clipped by the masks above it, and
// batched into as few commands as texture and clip changes allow. Screen-space clipping is the command's
// scissor; world-space clipping is done here on the triangles, since a scissor cannot follow a tilted canvas.

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList2D.h"

namespace engine {

class UIMaterial;

class UIMeshBuilder {
 public:
  void Begin(DrawList2D& list) { list_ = &list; }
  void BeginLayer(bool worldSpace, const Matrix4x4& canvasToWorld);
  void SetGraphicState(const Matrix4x4& toSpace, Color multiplier, const UIMaterial* material, bool hasClip,
                       const Rect& clip);

  // Corners bottom-left, top-left, top-right, bottom-right. snapToPixels moves the quad onto whole pixels (text
  // glyphs, so they stay sharp) when the layer is the screen and the graphic is not rotated.
  void Quad(const Vector2 local[4], const Vector2 uv[4], Color color, Texture2D* texture, bool alphaOnly = false,
            bool snapToPixels = false);
  // A fan around `centre` through `ring` (in order), for radial fills.
  void Fan(Vector2 centre, Vector2 centreUv, const Vector2* ring, const Vector2* ringUv, int count, Color color,
           Texture2D* texture);

  [[nodiscard]] bool screenSpace() const { return !worldSpace_; }
  // How many window pixels (or texture pixels on a world canvas) one local unit covers, for text rasterizing.
  [[nodiscard]] float pixelsPerUnit() const { return pixelsPerUnit_; }
  void SetPixelsPerUnit(float value) { pixelsPerUnit_ = value; }
  // Sprite pixels per canvas unit at a sprite's own pixels-per-unit (the canvas's reference, 100 by default).
  [[nodiscard]] float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value > 0.f ? value : 100.f; }
  [[nodiscard]] Vector2 ToSpace(Vector2 local) const;

 private:
  struct ClipVertex {
    Vector2 p;
    Vector2 uv;
  };
  DrawCommand2D& Command(Texture2D* texture, bool alphaOnly);
  [[nodiscard]] Color32 Final(Color c) const;
  void EmitPolygon(const ClipVertex* vertices, int count, Color32 color, Texture2D* texture, bool alphaOnly);
  // Clips a convex polygon to the clip rect; returns the new count (at most count + 4).
  int ClipPolygon(ClipVertex* vertices, int count, ClipVertex* scratch) const;

  DrawList2D* list_ = nullptr;
  bool worldSpace_ = false;
  Matrix4x4 canvasToWorld_ = Matrix4x4::identity();
  std::uint32_t layer_ = 0;
  std::uint32_t commandLayer_ = ~0u;
  Matrix4x4 toSpace_ = Matrix4x4::identity();
  bool axisAligned_ = true;
  Color multiplier_ = Color::white();
  const UIMaterial* material_ = nullptr;
  bool hasClip_ = false;
  Rect clip_;
  float pixelsPerUnit_ = 1.f;
  float referencePixelsPerUnit_ = 100.f;
};

}  // namespace engine
