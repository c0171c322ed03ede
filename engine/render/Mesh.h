#pragma once
// Triangle geometry in CPU memory: positions, normals, uvs and vertex colours (optional), and triangles as index
// triples. Triangles wind clockwise seen from their front (the left-handed world's convention); back faces are
// culled. Shared between renderers through std::shared_ptr; the renderer uploads it when version() changes.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Bounds.h"

namespace engine {

class Mesh : public Object {
 public:
  Mesh() = default;
  explicit Mesh(std::string name) : Object(std::move(name)) {}
  // Copies the geometry; the copy uploads its own GPU buffers.
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh&) = delete;
  ~Mesh() override;

  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;      // empty: RecalculateNormals or flat-shaded materials
  std::vector<Vector2> uv;           // empty: (0, 0)
  std::vector<Color32> colors;       // empty: white
  std::vector<std::uint32_t> triangles;

  void Clear();
  // Per-vertex normals averaged from the triangles that use each vertex (area-weighted).
  void RecalculateNormals();
  void RecalculateBounds();
  [[nodiscard]] const Bounds& bounds() const { return bounds_; }
  [[nodiscard]] std::size_t triangleCount() const { return triangles.size() / 3; }
  // Appends `other` (its vertices moved by `offset`), for building meshes from parts.
  void Append(const Mesh& other, Vector3 offset = {});
  // Call after editing the arrays: recomputes bounds and marks the mesh for re-upload.
  void MarkChanged() {
    RecalculateBounds();
    ++version_;
  }
  [[nodiscard]] std::uint32_t version() const { return version_; }
  // False (with the reason) when an index is out of range or the attribute arrays disagree in length.
  [[nodiscard]] bool IsValid(std::string* reason = nullptr) const;

  // Renderer-owned GL handles.
  std::uint32_t gpuVertexArray = 0;
  std::uint32_t gpuVertexBuffer = 0;
  std::uint32_t gpuIndexBuffer = 0;
  std::uint32_t gpuVersion = 0;
  std::uint32_t gpuIndexCount = 0;

 private:
  Bounds bounds_;
  std::uint32_t version_ = 1;
};

}  // namespace engine
