/*
 * Checks the geometry of built meshes: winding, normals, bounds, colours and index ranges.
 * ExpectOutwardFaces does the work for the closed shapes, given a point that lies behind all their
 * faces. The terrain tests look at the strip's extents and colour bands and at refused input, and
 * the last test covers Mesh's own validation and how Append joins two meshes.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

// Every triangle winds clockwise seen from the side its normal points to, and (for shapes around their
// origin) that side faces outward.
void ExpectOutwardFaces(const Mesh& mesh, Vector3 inside, const char* what) {
  std::string reason;
  // Comes first because the loop below indexes vertices and normals unchecked. A failed ASSERT
  // leaves only this helper, so the calling test goes on to its next shape.
  ASSERT_TRUE(mesh.IsValid(&reason)) << what << ": " << reason;
  ASSERT_GT(mesh.triangleCount(), 0u) << what;
  for (std::size_t t = 0; t < mesh.triangles.size(); t += 3) {
    const Vector3 a = mesh.vertices[mesh.triangles[t]], b = mesh.vertices[mesh.triangles[t + 1]],
                  c = mesh.vertices[mesh.triangles[t + 2]];
    const Vector3 wound = Vector3::Cross(b - a, c - a).normalized();
    // Compares with the normal of the first corner alone. Above 0.99 means within about 8 degrees,
    // so even the sphere needs flat face normals, not smooth ones.
    EXPECT_GT(Vector3::Dot(wound, mesh.normals[mesh.triangles[t]]), 0.99f) << what << " triangle " << t / 3;
    EXPECT_GT(Vector3::Dot(wound, (a + b + c) / 3.f - inside), 0.f) << what << " triangle " << t / 3;
  }
}

TEST(MeshBuilder, ClosedShapesFaceOutward) {
  ExpectOutwardFaces(*MeshBuilder::Box({1.f, 2.f, 3.f}), {}, "box");
  // The reference point is lowered by 0.2 so that it lies behind the sloping face too.
  ExpectOutwardFaces(*MeshBuilder::Wedge({1.f, 1.f, 2.f}, 0.5f), {0.f, -0.2f, 0.f}, "wedge");
  ExpectOutwardFaces(*MeshBuilder::Cylinder(0.5f, 1.f, 12), {}, "cylinder");
  ExpectOutwardFaces(*MeshBuilder::Sphere(1.f, 8), {}, "sphere");
  ExpectOutwardFaces(*MeshBuilder::Octahedron(1.f), {}, "octahedron");
  // A quad has no inside, so the point one unit along +z stands in for it: the check passes only
  // if the quad faces -z.
  ExpectOutwardFaces(*MeshBuilder::Quad(2.f, 1.f), {0.f, 0.f, 1.f}, "quad");
  const Bounds b = MeshBuilder::Box({1.f, 2.f, 3.f})->bounds();
  EXPECT_EQ(b.size(), (Vector3{1.f, 2.f, 3.f}));
}

TEST(MeshBuilder, TerrainStripHasALipBandOverItsBody) {
  TerrainStripDesc desc;
  desc.profile = {{0.f, 0.f}, {2.f, 1.f}, {4.f, 0.5f}};
  desc.frontX = 1.f;
  desc.depth = 3.f;
  desc.lipHeight = 0.3f;
  desc.bottomY = -5.f;
  auto mesh = MeshBuilder::TerrainStrip(desc);
  ASSERT_TRUE(mesh);
  ASSERT_TRUE(mesh->IsValid());
  const Bounds b = mesh->bounds();
  EXPECT_FLOAT_EQ(b.max().x, 1.f);
  // The strip runs back from frontX by depth: 1 - 3 = -2.
  EXPECT_FLOAT_EQ(b.min().x, -2.f);
  EXPECT_FLOAT_EQ(b.min().y, -5.f);
  EXPECT_FLOAT_EQ(b.max().y, 1.f);
  int front = 0;
  for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
    const Vector3 n = mesh->normals[i];
    const Vector3 p = mesh->vertices[i];
    if (n.x > 0.99f) {  // the face toward the camera
      ++front;
      EXPECT_FLOAT_EQ(p.x, 1.f);
    }
    // The threshold is low enough to take in sloping tops: the steeper segment rises 1 over 2,
    // which gives a normal y of about 0.89.
    if (n.y > 0.1f) {
      EXPECT_EQ(mesh->colors[i], desc.lipColor) << "the top is lip-coloured";
    }
    if (p.y <= -4.9f && n.x > 0.99f) {
      EXPECT_EQ(mesh->colors[i], desc.bodyColor) << "the bottom is body-coloured";
    }
  }
  // Without this the checks inside the loop could pass by never running.
  EXPECT_GT(front, 0);
  // Top faces point up, the front faces point at +x.
  for (std::size_t t = 0; t < mesh->triangles.size(); t += 3) {
    const Vector3 n = mesh->normals[mesh->triangles[t]];
    EXPECT_TRUE(n.y > 0.f || std::abs(n.x) > 0.99f || std::abs(n.z) > 0.99f) << "triangle " << t / 3;
  }
}

TEST(MeshBuilder, TerrainStripRefusesDegenerateInput) {
  LogCapture capture;
  TerrainStripDesc desc;
  desc.profile = {{0.f, 0.f}};
  EXPECT_EQ(MeshBuilder::TerrainStrip(desc), nullptr);
  // A valid profile this time, so that the zero depth alone causes the refusal.
  desc.profile = {{0.f, 0.f}, {1.f, 0.f}};
  desc.depth = 0.f;
  EXPECT_EQ(MeshBuilder::TerrainStrip(desc), nullptr);
  // One log line for each refusal.
  EXPECT_EQ(capture.Lines().size(), 2u);
}

TEST(Mesh, ValidityAndAppend) {
  Mesh m;
  m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  // Three vertices allow indices 0 to 2, so 3 is the first one out of range.
  m.triangles = {0, 1, 3};
  std::string reason;
  EXPECT_FALSE(m.IsValid(&reason));
  EXPECT_NE(reason.find("out of range"), std::string::npos);
  m.triangles = {0, 2, 1};
  // Colours must be absent or match the vertex count; one for three vertices is invalid.
  m.colors = {Color32{1, 2, 3, 4}};
  EXPECT_FALSE(m.IsValid());
  m.colors.clear();
  EXPECT_TRUE(m.IsValid());

  Mesh parts;
  parts.Append(m);
  const auto box = MeshBuilder::Box({1, 1, 1});
  parts.Append(*box, {5, 0, 0});
  EXPECT_TRUE(parts.IsValid());
  EXPECT_EQ(parts.vertices.size(), 3u + box->vertices.size());
  EXPECT_EQ(parts.colors.size(), parts.vertices.size()) << "the box's colours make room for the first part's";
  // The first part fills index slots 0 to 2, so slot 3 is the box's first index, 0, shifted by the
  // 3 vertices already there.
  EXPECT_EQ(parts.triangles[3], 3u);
  EXPECT_FLOAT_EQ(parts.bounds().max().x, 5.5f);
}

}  // namespace
}  // namespace engine
