/*
 * Builds, joins and checks triangle geometry in CPU memory. Edits made through these methods raise
 * the version that tells the renderer to upload again, and the destructor hands any GL handles to
 * the installed releaser.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/render/GpuResources.h"

namespace engine {

// The GL handles are left out and stay 0, so two meshes never release the same buffers; the
// version starts afresh too.
Mesh::Mesh(const Mesh& other)
    : Object(other),
      vertices(other.vertices),
      normals(other.normals),
      uv(other.uv),
      colors(other.colors),
      triangles(other.triangles),
      bounds_(other.bounds_) {}

Mesh::~Mesh() {
  if (gpuVertexArray != 0 || gpuVertexBuffer != 0 || gpuIndexBuffer != 0) {
    if (GpuReleaser* r = GpuResources::releaser()) r->Release(*this);
  }
}

void Mesh::Clear() {
  vertices.clear();
  normals.clear();
  uv.clear();
  colors.clear();
  triangles.clear();
  MarkChanged();
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3{});
  const std::size_t n = vertices.size();
  // Testing i + 2 skips an incomplete last triple: 7 indices give two triangles.
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    if (a >= n || b >= n || c >= n) continue;
    // Clockwise front faces in a left-handed space: this cross product points out of the front.
    const Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    // The cross product is added at full length, twice the triangle's area, so larger faces weigh
    // more: legs of 2 and 3 at a right angle add a vector of length 6.
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  for (Vector3& v : normals) v = v.normalized();
  // Positions have not moved, so the bounds stay valid and only the version needs raising.
  ++version_;
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds_ = Bounds{};
    return;
  }
  // Starting from the first vertex rather than zero keeps the origin out of the box when the mesh
  // lies away from it.
  Vector3 lo = vertices[0], hi = vertices[0];
  for (const Vector3& v : vertices) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  bounds_.SetMinMax(lo, hi);
}

void Mesh::Append(const Mesh& other, Vector3 offset) {
  // Must be read before any vertex is added: it is both the shift for the new indices and the
  // length the old attributes are padded to.
  const std::size_t base = vertices.size();
  for (const Vector3& v : other.vertices) vertices.push_back(v + offset);
  // An attribute either mesh has is kept for all vertices; the other mesh's part gets the neutral value.
  auto extend = [&](auto& mine, const auto& theirs, auto fill) {
    if (mine.empty() && theirs.empty()) return;
    // Appending 3 coloured vertices to 4 uncoloured ones first fills 4 whites, then adds the 3
    // colours, giving 7 in step with the vertices.
    mine.resize(base, fill);
    if (theirs.empty()) {
      mine.resize(vertices.size(), fill);
    } else {
      mine.insert(mine.end(), theirs.begin(), theirs.end());
    }
  };
  extend(normals, other.normals, Vector3{});
  extend(uv, other.uv, Vector2{});
  extend(colors, other.colors, Color32{255, 255, 255, 255});
  for (std::uint32_t i : other.triangles) triangles.push_back(static_cast<std::uint32_t>(base) + i);
  MarkChanged();
}

bool Mesh::IsValid(std::string* reason) const {
  auto fail = [reason](const char* why) {
    if (reason != nullptr) *reason = why;
    return false;
  };
  const std::size_t n = vertices.size();
  if (!normals.empty() && normals.size() != n) return fail("normals and vertices differ in count");
  if (!uv.empty() && uv.size() != n) return fail("uvs and vertices differ in count");
  if (!colors.empty() && colors.size() != n) return fail("colours and vertices differ in count");
  if (triangles.size() % 3 != 0) return fail("triangle index count is not a multiple of 3");
  for (std::uint32_t i : triangles) {
    // With no vertices, any index at all fails here, while a wholly empty mesh is valid.
    if (i >= n) return fail("a triangle index is out of range");
  }
  return true;
}

}  // namespace engine
