/*
 * Gives a MeshFilter its private mesh on demand and computes the world-space box of a MeshRenderer
 * from the shared mesh and the transform.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Mesh* MeshFilter::mesh() {
  if (!mesh_) mesh_ = std::make_shared<Mesh>("Mesh");
  // Copies once, so edits don't reach other holders of the shared mesh. SetSharedMesh clears the
  // flag, and the next call copies again.
  if (!instanced_) {
    mesh_ = std::make_shared<Mesh>(*mesh_);
    instanced_ = true;
  }
  return mesh_.get();
}

MeshFilter* MeshRenderer::meshFilter() const { return GetComponent<MeshFilter>(); }

Bounds MeshRenderer::bounds() const {
  const MeshFilter* filter = meshFilter();
  if (filter == nullptr || !filter->sharedMesh()) return Bounds(transform()->position(), Vector3{});
  const Bounds local = filter->sharedMesh()->bounds();
  const Matrix4x4 m = transform()->localToWorldMatrix();
  Bounds world(m.MultiplyPoint3x4(local.center), Vector3{});
  const Vector3 e = local.extents;
  // A rotated box can reach outward at any corner, so all eight are transformed. The bits of i
  // choose the signs: 5 (binary 101) is +x, -y, +z.
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner{local.center.x + ((i & 1) ? e.x : -e.x), local.center.y + ((i & 2) ? e.y : -e.y),
                         local.center.z + ((i & 4) ? e.z : -e.z)};
    world.Encapsulate(m.MultiplyPoint3x4(corner));
  }
  return world;
}

}  // namespace engine
