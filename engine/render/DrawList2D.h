#pragma once
// Screen-space 2D drawing that the UI toolkit fills every frame and the renderer draws on top of the 3D scene,
// in order. Coordinates are in window pixels with (0,0) at the bottom-left, y up. Vertex and command storage is
// reused from frame to frame (Clear keeps capacity), so a steady UI allocates nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct Vertex2D {
  Vector2 position;   // pixels
  Vector2 uv;
  Color32 color;
};

struct DrawCommand2D {
  Texture2D* texture = nullptr;   // null = white
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  Rect clip;                      // scissor in pixels; width <= 0 = none
  bool alphaOnlyTexture = false;  // glyph atlases: texture alpha times vertex colour
  // World-space canvases: when set, positions are canvas units transformed by this matrix and the camera's
  // view-projection instead of window pixels.
  bool worldSpace = false;
  Matrix4x4 worldMatrix = Matrix4x4::identity();
};

class DrawList2D {
 public:
  void Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
  }
  // A quad from four corners (bottom-left, top-left, top-right, bottom-right) with their uvs.
  void AddQuad(const Vector2 corners[4], const Vector2 uvs[4], Color32 color, Texture2D* texture, const Rect& clip,
               bool alphaOnlyTexture = false);
  void AddRect(const Rect& rect, Color32 color, const Rect& clip) {
    const Vector2 c[4] = {{rect.xMin(), rect.yMin()}, {rect.xMin(), rect.yMax()}, {rect.xMax(), rect.yMax()},
                          {rect.xMax(), rect.yMin()}};
    const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    AddQuad(c, uv, color, nullptr, clip);
  }
  // A convex polygon fan (radial fills, rounded corners), vertices in order around the centre.
  void AddFan(const Vertex2D* ring, int count, const Vertex2D& centre, Texture2D* texture, const Rect& clip);

  std::vector<Vertex2D> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<DrawCommand2D> commands;
};

}  // namespace engine
