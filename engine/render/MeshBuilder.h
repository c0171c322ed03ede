#pragma once
// Procedural low-poly meshes. Every face gets its own vertices (hard edges), a normal, uvs and a vertex colour,
// so a white material shows the colours and flat shading reads each face.

#include <memory>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

// A terrain strip: a 2D profile in the game plane (x of each point = world z along the track, y = height)
// extruded along world x from frontX back to frontX - depth. The top surface and a band of lipHeight below the
// top edge of the front face take lipColor, the rest of the front face down to bottomY takes bodyColor.
struct TerrainStripDesc {
  std::vector<Vector2> profile;   // in increasing track order
  float frontX = 0.f;             // the face toward a camera on +x looking along -x
  float depth = 4.f;
  float lipHeight = 0.35f;
  float bottomY = -20.f;
  Color32 lipColor{108, 192, 74, 255};    // #6CC04A
  Color32 bodyColor{122, 82, 48, 255};    // #7A5230
  bool backFace = false;                  // close the far side as well
};

class MeshBuilder {
 public:
  // Centred on the origin.
  [[nodiscard]] static std::shared_ptr<Mesh> Box(Vector3 size, Color32 color = {255, 255, 255, 255});
  // A box whose top face slopes down toward +z by `drop` (a wedge for bonnets and ramps).
  [[nodiscard]] static std::shared_ptr<Mesh> Wedge(Vector3 size, float drop, Color32 color = {255, 255, 255, 255});
  // Axis along y, centred.
  [[nodiscard]] static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments,
                                                      Color32 color = {255, 255, 255, 255});
  [[nodiscard]] static std::shared_ptr<Mesh> Sphere(float radius, int segments, Color32 color = {255, 255, 255, 255});
  // In the x-y plane facing -z (toward a camera looking along +z), centred; double-sided materials see both.
  [[nodiscard]] static std::shared_ptr<Mesh> Quad(float width, float height, Color32 color = {255, 255, 255, 255});
  // Diamonds: points on the three axes at `radius`.
  [[nodiscard]] static std::shared_ptr<Mesh> Octahedron(float radius, Color32 color = {255, 255, 255, 255});
  // Null with one error line when the profile has fewer than two points or depth is not positive.
  [[nodiscard]] static std::shared_ptr<Mesh> TerrainStrip(const TerrainStripDesc& desc);
};

}  // namespace engine
