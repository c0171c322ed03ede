/*
 * Collects quads and fans in shared vertex and index arrays, grouped into draw commands. An Add
 * call first gets a command from CommandFor, then appends its geometry and raises that command's
 * indexCount. Only the last command can be extended, which keeps the drawing order.
 */
#include "engine/render/DrawList2D.h"

namespace engine {
namespace {
bool SameClip(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

static DrawCommand2D& CommandFor(DrawList2D& list, Texture2D* texture, const Rect& clip, bool alphaOnly) {
  if (!list.commands.empty()) {
    DrawCommand2D& last = list.commands.back();
    // A world-space command is not extended, since its matrix would then be applied to pixel
    // positions.
    if (last.texture == texture && SameClip(last.clip, clip) && last.alphaOnlyTexture == alphaOnly && !last.worldSpace)
      return last;
  }
  DrawCommand2D cmd;
  cmd.texture = texture;
  // The command starts at the current end of the index array, so CommandFor has to run before any
  // indices are appended.
  cmd.firstIndex = static_cast<std::uint32_t>(list.indices.size());
  cmd.clip = clip;
  cmd.alphaOnlyTexture = alphaOnly;
  list.commands.push_back(cmd);
  return list.commands.back();
}

void DrawList2D::AddQuad(const Vector2 corners[4], const Vector2 uvs[4], Color32 color, Texture2D* texture,
                         const Rect& clip, bool alphaOnlyTexture) {
  DrawCommand2D& cmd = CommandFor(*this, texture, clip, alphaOnlyTexture);
  const auto base = static_cast<std::uint32_t>(vertices.size());
  for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], uvs[i], color});
  // Two triangles share the diagonal from corner 0 to 2; with base 8 the indices are 8 9 10 and 8
  // 10 11.
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
  cmd.indexCount += 6;
}

void DrawList2D::AddFan(const Vertex2D* ring, int count, const Vertex2D& centre, Texture2D* texture, const Rect& clip) {
  // Returning before CommandFor avoids leaving an empty command behind.
  if (count < 2) return;
  DrawCommand2D& cmd = CommandFor(*this, texture, clip, false);
  const auto base = static_cast<std::uint32_t>(vertices.size());
  vertices.push_back(centre);
  for (int i = 0; i < count; ++i) vertices.push_back(ring[i]);
  // The fan is not closed: 4 ring points give 3 triangles, so a full circle must repeat its first
  // point at the end.
  for (int i = 0; i + 1 < count; ++i) {
    indices.push_back(base);
    indices.push_back(base + 1 + static_cast<std::uint32_t>(i));
    indices.push_back(base + 2 + static_cast<std::uint32_t>(i));
  }
  cmd.indexCount += static_cast<std::uint32_t>((count - 1) * 3);
}

}  // namespace engine
