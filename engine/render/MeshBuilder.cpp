/*
 * Builds flat-shaded meshes by sending each face through a FaceWriter, which fixes the winding,
 * computes the normal and appends three fresh vertices per triangle. A builder only has to supply
 * corner positions and a rough outward direction, so corner order is free. Box is a Wedge with no
 * drop. The shapes are centred on the origin, which lets the curved ones use a face's midpoint as
 * its outward direction, while the terrain strip keeps the coordinates of its profile. Finished
 * meshes leave through Finish.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Collects faces, making sure each winds clockwise seen from the side its intended normal points to.
class FaceWriter {
 public:
  explicit FaceWriter(Mesh& mesh) : mesh_(mesh) {}

  // Room for `count` more triangles: long strips otherwise regrow five arrays many times over.
  void Reserve(std::size_t count) {
    // Three vertices per triangle, since corners are not shared: 24 triangles reserve 72 entries
    // in each array.
    const std::size_t vertices = mesh_.vertices.size() + count * 3;
    mesh_.vertices.reserve(vertices);
    mesh_.normals.reserve(vertices);
    mesh_.uv.reserve(vertices);
    mesh_.colors.reserve(vertices);
    mesh_.triangles.reserve(mesh_.triangles.size() + count * 3);
  }

  void Triangle(Vector3 a, Vector3 b, Vector3 c, Vector3 outward, Color32 color, Vector2 ua = {0, 0},
                Vector2 ub = {1, 0}, Vector2 uc = {1, 1}) {
    Vector3 n = Vector3::Cross(b - a, c - a);
    // The cross product's length is twice the area, so this drops slivers whose normal would be
    // unreliable. Builders rely on it: a quad with two equal corners comes out as one triangle,
    // and a flat one as nothing.
    if (n.sqrMagnitude() < 1e-12f) return;  // degenerate
    // `outward` only picks the side and need not be exact or unit length. With a = (0,0,0), b =
    // (1,0,0), c = (0,1,0), n points to +z; an outward of -z gives a negative dot, so b and c
    // trade places. Their uvs move too, so each corner keeps its own.
    if (Vector3::Dot(n, outward) < 0.f) {
      std::swap(b, c);
      std::swap(ub, uc);
      n = -n;
    }
    n = n.normalized();
    // Read before the pushes below: with two triangles already stored it is 6, and the new indices
    // are 6, 7, 8. The five arrays must grow together for these indices to fit all of them.
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const auto& [p, t] : {std::pair{a, ua}, std::pair{b, ub}, std::pair{c, uc}}) {
      mesh_.vertices.push_back(p);
      mesh_.normals.push_back(n);
      mesh_.uv.push_back(t);
      mesh_.colors.push_back(color);
    }
    mesh_.triangles.insert(mesh_.triangles.end(), {base, base + 1, base + 2});
  }

  // a, b, c, d around the quad in either direction.
  void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward, Color32 color) {
    // Splits along the a-c diagonal. Both halves are oriented against the same `outward`, so they
    // agree even when the corners run the other way round.
    Triangle(a, b, c, outward, color, {0, 0}, {0, 1}, {1, 1});
    Triangle(a, c, d, outward, color, {0, 0}, {1, 1}, {1, 0});
  }

 private:
  // Borrowed: the builder's shared_ptr has to keep the mesh alive while the writer is in use.
  Mesh& mesh_;
};

// The writer appends straight to the mesh's arrays, so the change is reported once here, after the
// last face.
std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh) {
  mesh->MarkChanged();
  return mesh;
}

}  // namespace

std::shared_ptr<Mesh> MeshBuilder::Box(Vector3 size, Color32 color) { return Wedge(size, 0.f, color); }

std::shared_ptr<Mesh> MeshBuilder::Wedge(Vector3 size, float drop, Color32 color) {
  auto mesh = std::make_shared<Mesh>(drop == 0.f ? "Box" : "Wedge");
  FaceWriter w(*mesh);
  const Vector3 h = size * 0.5f;
  // A drop of the full height brings the +z top edge down to the bottom edge. For size (2, 1, 4)
  // and drop 1, that edge sits at y = 0.5 - 1 = -0.5: the forward quad vanishes and each side
  // keeps one triangle.
  const float dropped = std::clamp(drop, 0.f, size.y);
  // Top corners at +z are lowered by `drop`.
  auto top = [&](float x, float z) { return Vector3{x, z > 0.f ? h.y - dropped : h.y, z}; };
  const Vector3 b0{-h.x, -h.y, -h.z}, b1{h.x, -h.y, -h.z}, b2{h.x, -h.y, h.z}, b3{-h.x, -h.y, h.z};
  const Vector3 t0 = top(-h.x, -h.z), t1 = top(h.x, -h.z), t2 = top(h.x, h.z), t3 = top(-h.x, h.z);
  w.Quad(b0, b1, b2, b3, Vector3::down(), color);
  // Up is close enough for a sloped top as well; the stored normal comes from the corners and so
  // follows the slope.
  w.Quad(t0, t1, t2, t3, Vector3::up(), color);
  w.Quad(b0, b1, t1, t0, Vector3::back(), color);
  w.Quad(b3, b2, t2, t3, Vector3::forward(), color);
  w.Quad(b0, b3, t3, t0, Vector3::left(), color);
  w.Quad(b1, b2, t2, t1, Vector3::right(), color);
  return Finish(mesh);
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments, Color32 color) {
  auto mesh = std::make_shared<Mesh>("Cylinder");
  FaceWriter w(*mesh);
  // Three is the least that works: with two segments p0 and p1 would be opposite, and their
  // midpoint, used as the outward direction, would be zero.
  segments = std::max(segments, 3);
  const float hy = height * 0.5f;
  for (int i = 0; i < segments; ++i) {
    const float a0 = Mathf::PI * 2.f * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = Mathf::PI * 2.f * static_cast<float>(i + 1) / static_cast<float>(segments);
    const Vector3 p0{Mathf::Cos(a0) * radius, 0.f, Mathf::Sin(a0) * radius};
    const Vector3 p1{Mathf::Cos(a1) * radius, 0.f, Mathf::Sin(a1) * radius};
    // The middle of the chord points straight out from the axis, square to the flat side panel.
    const Vector3 out = (p0 + p1) * 0.5f;
    w.Quad(p0 + Vector3{0, -hy, 0}, p1 + Vector3{0, -hy, 0}, p1 + Vector3{0, hy, 0}, p0 + Vector3{0, hy, 0}, out,
           color);
    w.Triangle({0, hy, 0}, p0 + Vector3{0, hy, 0}, p1 + Vector3{0, hy, 0}, Vector3::up(), color);
    w.Triangle({0, -hy, 0}, p0 + Vector3{0, -hy, 0}, p1 + Vector3{0, -hy, 0}, Vector3::down(), color);
  }
  return Finish(mesh);
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int segments, Color32 color) {
  auto mesh = std::make_shared<Mesh>("Sphere");
  FaceWriter w(*mesh);
  const int slices = std::max(segments, 3);
  // Half as many stacks as slices, because theta covers half a turn and phi a full one: 8 segments
  // give 8 slices and 4 stacks.
  const int stacks = std::max(segments / 2, 2);
  auto point = [&](int stack, int slice) {
    const float theta = Mathf::PI * static_cast<float>(stack) / static_cast<float>(stacks);
    const float phi = Mathf::PI * 2.f * static_cast<float>(slice) / static_cast<float>(slices);
    return Vector3{Mathf::Sin(theta) * Mathf::Cos(phi) * radius, Mathf::Cos(theta) * radius,
                   Mathf::Sin(theta) * Mathf::Sin(phi) * radius};
  };
  for (int s = 0; s < stacks; ++s) {
    for (int i = 0; i < slices; ++i) {
      const Vector3 a = point(s, i), b = point(s, i + 1), c = point(s + 1, i + 1), d = point(s + 1, i);
      const Vector3 out = (a + b + c + d) * 0.25f;
      // In the first row a and b both lie on the top pole, and in the last row c and d share the
      // bottom one, so each of those cells is a single triangle.
      if (s == 0) {
        w.Triangle(a, c, d, out, color);
      } else if (s == stacks - 1) {
        w.Triangle(a, b, d, out, color);
      } else {
        w.Quad(a, b, c, d, out, color);
      }
    }
  }
  return Finish(mesh);
}

std::shared_ptr<Mesh> MeshBuilder::Quad(float width, float height, Color32 color) {
  auto mesh = std::make_shared<Mesh>("Quad");
  FaceWriter w(*mesh);
  const float hx = width * 0.5f, hy = height * 0.5f;
  // Starts at the lower left and goes up first, so with the uvs set by FaceWriter::Quad, u grows
  // with x and v with y.
  w.Quad({-hx, -hy, 0}, {-hx, hy, 0}, {hx, hy, 0}, {hx, -hy, 0}, Vector3::back(), color);
  return Finish(mesh);
}

std::shared_ptr<Mesh> MeshBuilder::Octahedron(float radius, Color32 color) {
  auto mesh = std::make_shared<Mesh>("Octahedron");
  FaceWriter w(*mesh);
  const Vector3 ring[4] = {{radius, 0, 0}, {0, 0, radius}, {-radius, 0, 0}, {0, 0, -radius}};
  for (int i = 0; i < 4; ++i) {
    const Vector3 a = ring[i], b = ring[(i + 1) % 4];
    // Each of the four ring edges joins the upper and the lower tip, eight faces in all.
    for (float sign : {1.f, -1.f}) {
      const Vector3 tip{0, radius * sign, 0};
      w.Triangle(a, b, tip, (a + b + tip) / 3.f, color);
    }
  }
  return Finish(mesh);
}

std::shared_ptr<Mesh> MeshBuilder::TerrainStrip(const TerrainStripDesc& desc) {
  // Written as a negated comparison so that a NaN depth is refused too.
  if (desc.profile.size() < 2 || !(desc.depth > 0.f)) {
    Log::Error("MeshBuilder: a terrain strip needs at least two profile points and a positive depth");
    return nullptr;
  }
  auto mesh = std::make_shared<Mesh>("TerrainStrip");
  FaceWriter w(*mesh);
  // At most five quads per profile step (top, lip and body on both faces) and the two end caps.
  w.Reserve(((desc.profile.size() - 1) * 5 + 2) * 2);
  const float nearX = desc.frontX;
  const float farX = desc.frontX - desc.depth;
  const Vector3 toCamera{1.f, 0.f, 0.f};
  for (std::size_t i = 0; i + 1 < desc.profile.size(); ++i) {
    const Vector2 p0 = desc.profile[i], p1 = desc.profile[i + 1];
    if (p1.x <= p0.x) continue;  // the profile must advance along the track
    // Top surface, facing up (and away from the slope's underside).
    const Vector3 along{0.f, p1.y - p0.y, p1.x - p0.x};
    // Perpendicular to the step within the profile plane. A step of 4 along the track that rises 2
    // gives along = (0, 2, 4) and up = (0, 4, -2), leaning back against the climb.
    Vector3 up = Vector3::Cross(along, toCamera);
    if (up.y < 0.f) up = -up;
    w.Quad({nearX, p0.y, p0.x}, {nearX, p1.y, p1.x}, {farX, p1.y, p1.x}, {farX, p0.y, p0.x}, up, desc.lipColor);
    // Front face: the lip band under the edge, then the body down to the bottom.
    const float lip0 = std::max(p0.y - desc.lipHeight, desc.bottomY);
    const float lip1 = std::max(p1.y - desc.lipHeight, desc.bottomY);
    auto face = [&](float x, Vector3 outward) {
      w.Quad({x, p0.y, p0.x}, {x, p1.y, p1.x}, {x, lip1, p1.x}, {x, lip0, p0.x}, outward, desc.lipColor);
      // With both ends of the lip at the bottom no body is left. If only one end is there, the
      // quad's two corners on that side coincide and a single triangle remains.
      if (lip0 > desc.bottomY || lip1 > desc.bottomY) {
        w.Quad({x, lip0, p0.x}, {x, lip1, p1.x}, {x, desc.bottomY, p1.x}, {x, desc.bottomY, p0.x}, outward,
               desc.bodyColor);
      }
    };
    face(nearX, toCamera);
    if (desc.backFace) face(farX, -toCamera);
  }
  // Close the two ends so the strip reads as solid from an angle.
  for (const bool start : {true, false}) {
    const Vector2 p = start ? desc.profile.front() : desc.profile.back();
    const Vector3 outward = start ? Vector3::back() : Vector3::forward();
    // Each cap runs from the profile's end height to bottomY in the body colour, without a lip
    // band. The underside gets no face.
    w.Quad({nearX, p.y, p.x}, {farX, p.y, p.x}, {farX, desc.bottomY, p.x}, {nearX, desc.bottomY, p.x}, outward,
           desc.bodyColor);
  }
  return Finish(mesh);
}

}  // namespace engine
