// Ray and sphere casts against boxes, spheres and capsules: every ray aimed at a point of a shape's surface
// reports that point, its normal and its distance, however large the shape and however far from its centre.

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace crag::testing {
namespace {

using engine::Collider;
using engine::LayerMask;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::Quaternion;
using engine::RaycastHit;
using engine::Vector3;

struct SurfacePoint {
  Vector3 point;
  Vector3 normal;
};

struct Target {
  Collider* collider;
  engine::Rigidbody* body;
  std::vector<SurfacePoint> surface;
  std::vector<SurfacePoint> rims;  // on edges and corners, with a normal between the faces'
};

struct RayCase {
  const Target* target;
  Vector3 origin;
  Vector3 direction;
  float maxDistance;
  SurfacePoint expected;
  float distance;
};

// Points spread over one box face at fractions of its half extents.
void AddBoxFace(std::vector<SurfacePoint>& out, const engine::BoxCollider& box, int axis, float sign,
                const std::vector<float>& u, const std::vector<float>& v) {
  const engine::Transform& t = *box.transform();
  const Vector3 half = box.size() * 0.5f;
  const int a = (axis + 1) % 3, b = (axis + 2) % 3;
  Vector3 n{};
  n[axis] = sign;
  for (float fu : u) {
    for (float fv : v) {
      Vector3 local = box.center();
      local[axis] += sign * half[axis];
      local[a] += fu * half[a];
      local[b] += fv * half[b];
      out.push_back({t.TransformPoint(local), t.rotation() * n});
    }
  }
}

void AddBoxFaces(std::vector<SurfacePoint>& out, const engine::BoxCollider& box) {
  const std::vector<float> spread{-0.97f, -0.4f, 0.f, 0.55f, 0.93f};
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.f, 1.f}) AddBoxFace(out, box, axis, sign, spread, spread);
  }
}

// Points on every edge and corner, each once with its normal evenly between its faces' and once leaning to one.
void AddBoxRims(std::vector<SurfacePoint>& out, const engine::BoxCollider& box) {
  const engine::Transform& t = *box.transform();
  const Vector3 half = box.size() * 0.5f;
  for (int i = -1; i <= 1; ++i) {
    for (int j = -1; j <= 1; ++j) {
      for (int k = -1; k <= 1; ++k) {
        const Vector3 side{static_cast<float>(i), static_cast<float>(j), static_cast<float>(k)};
        const int faces = (i != 0) + (j != 0) + (k != 0);
        if (faces < 2) continue;
        Vector3 leaning = side;
        leaning[i != 0 ? 0 : 1] *= 2.5f;
        const std::vector<float> spread = faces == 3 ? std::vector<float>{0.f} : std::vector<float>{-0.9f, 0.f, 0.6f};
        for (float along : spread) {
          Vector3 local = box.center();
          for (int a = 0; a < 3; ++a) local[a] += (side[a] != 0.f ? side[a] : along) * half[a];
          for (Vector3 n : {side.normalized(), leaning.normalized()}) out.push_back({t.TransformPoint(local), t.rotation() * n});
        }
      }
    }
  }
}

std::vector<Vector3> Directions() {
  std::vector<Vector3> out;
  for (int i = -1; i <= 1; ++i) {
    for (int j = -1; j <= 1; ++j) {
      for (int k = -1; k <= 1; ++k) {
        if (i || j || k) out.push_back(Vector3(static_cast<float>(i), 0.8f * static_cast<float>(j), static_cast<float>(k)).normalized());
      }
    }
  }
  return out;
}

// Two tangents of the surface at `n`.
void Tangents(Vector3 n, Vector3& t1, Vector3& t2) {
  const Vector3 pick = std::fabs(n.y) < 0.9f ? Vector3::up() : Vector3::right();
  t1 = Vector3::Cross(n, pick).normalized();
  t2 = Vector3::Cross(n, t1);
}

std::string Describe(const RayCase& c) {
  std::ostringstream s;
  s << c.target->collider->gameObject()->name() << ": from (" << c.origin.x << ", " << c.origin.y << ", " << c.origin.z
    << ") along (" << c.direction.x << ", " << c.direction.y << ", " << c.direction.z << ") to ("
    << c.expected.point.x << ", " << c.expected.point.y << ", " << c.expected.point.z << ")";
  return s.str();
}

// 1e-4 of the distance travelled, plus the float spacing of coordinates this far from the world origin.
double Tolerance(const RayCase& c) {
  return 1e-4 * std::max(1.0, static_cast<double>(c.distance)) + 4e-7 * c.origin.magnitude();
}

// `curvature`: the radius of the rounding the normal is taken on (a swept sphere's, at edges), whose normal turns
// with the float rounding of a far origin.
std::string Mismatch(const RayCase& c, bool found, const RaycastHit& hit, float curvature = 1.f) {
  if (!found) return "missed";
  if (hit.collider != c.target->collider) return "hit " + hit.collider->gameObject()->name();
  const double tol = Tolerance(c);
  std::ostringstream s;
  if (hit.rigidbody != c.target->body) s << " rigidbody";
  if ((hit.point - c.expected.point).magnitude() > tol) {
    s << " point (" << hit.point.x << ", " << hit.point.y << ", " << hit.point.z << ")";
  }
  if ((hit.normal - c.expected.normal).magnitude() > 1e-4 + 4e-7 * c.origin.magnitude() / curvature) {
    s << " normal (" << hit.normal.x << ", " << hit.normal.y << ", " << hit.normal.z << ")";
  }
  if (std::fabs(hit.distance - c.distance) > tol) s << " distance " << hit.distance << " not " << c.distance;
  return s.str();
}

void ExpectNoneWrong(const std::vector<std::string>& wrong, std::size_t total) {
  std::ostringstream s;
  for (std::size_t i = 0; i < std::min<std::size_t>(wrong.size(), 12); ++i) s << "\n  " << wrong[i];
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " of " << total << " casts wrong, e.g." << s.str();
}

// Each shape sits on its own layer, so a ray aimed at one can cross the others without meeting them.
class PrimitiveQueryTest : public PhysicsTest {
 protected:
  static constexpr int kFirstLayer = 8;

  PrimitiveQueryTest() {
    targets.reserve(8);  // the cases point into it
    // The long thin slab of a road: rays far from its centre must still find its top.
    auto* slab = Add(StaticBox("slab", {0.f, 0.f, 0.f}, {10.f, 1.f, 400.f}), nullptr);
    std::vector<float> across, along;
    for (float x = -4.9f; x <= 4.9f; x += 1.4f) across.push_back(x / 5.f);
    for (float z = -199.f; z <= 199.f; z += 7.9f) along.push_back(z / 200.f);
    AddBoxFace(slab->surface, Box(*slab), 1, 1.f, across, along);
    AddBoxFaces(slab->surface, Box(*slab));
    AddBoxRims(slab->rims, Box(*slab));

    // A wide field far from the world origin.
    auto* field = Add(StaticBox("field", {600.f, -20.f, -700.f}, {400.f, 2.f, 400.f}), nullptr);
    AddBoxFaces(field->surface, Box(*field));
    AddBoxRims(field->rims, Box(*field));

    // A turned box off centre in its object.
    engine::GameObject* ramp = Object("ramp", {40.f, 5.f, 0.f});
    ramp->transform()->SetRotation(Quaternion::Euler(10.f, 30.f, 20.f));
    auto* rampBox = ramp->AddComponent<engine::BoxCollider>();
    rampBox->SetSize({4.f, 2.f, 60.f});
    rampBox->SetCenter({1.f, -0.5f, 3.f});
    auto* rampTarget = Add(rampBox, nullptr);
    AddBoxFaces(rampTarget->surface, *rampBox);
    AddBoxRims(rampTarget->rims, *rampBox);

    engine::GameObject* ball = Object("ball", {-30.f, 10.f, 50.f});
    auto* sphere = ball->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(3.f);
    auto* ballTarget = Add(sphere, nullptr);
    for (Vector3 n : Directions()) ballTarget->surface.push_back({ball->transform()->position() + n * 3.f, n});

    // A turned capsule lying along its local z.
    engine::GameObject* pill = Object("pill", {20.f, 3.f, -80.f});
    pill->transform()->SetRotation(Quaternion::Euler(0.f, 45.f, 15.f));
    auto* capsule = pill->AddComponent<engine::CapsuleCollider>();
    capsule->SetDirection(2);
    capsule->SetRadius(1.f);
    capsule->SetHeight(6.f);
    auto* pillTarget = Add(capsule, nullptr);
    const engine::Transform& pt = *pill->transform();
    for (Vector3 n : Directions()) {
      const Vector3 flat{n.x, n.y, 0.f};
      if (flat.sqrMagnitude() > 0.f) {
        for (float z : {-1.9f, 0.f, 1.2f}) {
          const Vector3 side = flat.normalized();
          pillTarget->surface.push_back({pt.TransformPoint(side + Vector3{0.f, 0.f, z}), pt.rotation() * side});
        }
      }
      if (n.z != 0.f) {
        const Vector3 cap{0.f, 0.f, n.z > 0.f ? 2.f : -2.f};
        pillTarget->surface.push_back({pt.TransformPoint(cap + n), pt.rotation() * n});
      }
    }

    // A box carried by a kinematic body, off the body's origin (a child of its compound shape).
    engine::GameObject* crate = Object("crate", {-20.f, 2.f, -150.f});
    crate->transform()->SetRotation(Quaternion::Euler(0.f, 25.f, 0.f));
    auto* crateBox = crate->AddComponent<engine::BoxCollider>();
    crateBox->SetSize({3.f, 2.f, 5.f});
    crateBox->SetCenter({0.f, 1.f, 0.5f});
    auto* rb = crate->AddComponent<engine::Rigidbody>();
    rb->SetIsKinematic(true);
    auto* crateTarget = Add(crateBox, rb);
    AddBoxFaces(crateTarget->surface, *crateBox);
    AddBoxRims(crateTarget->rims, *crateBox);
  }

  static const engine::BoxCollider& Box(const Target& t) { return static_cast<const engine::BoxCollider&>(*t.collider); }

  Target* Add(Collider* collider, engine::Rigidbody* body) {
    collider->gameObject()->SetLayer(kFirstLayer + static_cast<int>(targets.size()));
    targets.push_back({collider, body, {}, {}});
    return &targets.back();
  }

  [[nodiscard]] static LayerMask MaskOf(const Target& t) { return LayerMask(1u << t.collider->gameObject()->layer()); }

  // Rays into every surface point: straight and slanted, short ones that just reach and unlimited ones from afar.
  [[nodiscard]] std::vector<RayCase> Rays() const {
    std::vector<RayCase> out;
    for (const Target& target : targets) {
      for (const SurfacePoint& p : target.surface) {
        Vector3 t1, t2;
        Tangents(p.normal, t1, t2);
        for (Vector3 d : {-p.normal, (-p.normal + t1 * 0.7f).normalized(), (-p.normal - t1 * 0.5f + t2 * 0.6f).normalized()}) {
          out.push_back({&target, p.point - d * 1.f, d, 2.f, p, 1.f});
          out.push_back({&target, p.point - d * 250.f, d, Physics::kInfinity, p, 250.f});
        }
      }
    }
    return out;
  }

  std::vector<Target> targets;
};

TEST_F(PrimitiveQueryTest, RaysHitEveryPointOfTheSurfaceExactly) {
  const std::vector<RayCase> cases = Rays();
  std::vector<std::string> wrong;
  for (const RayCase& c : cases) {
    RaycastHit hit;
    const bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, MaskOf(*c.target));
    if (const std::string m = Mismatch(c, found, hit); !m.empty()) wrong.push_back(Describe(c) + ": " + m);
  }
  ExpectNoneWrong(wrong, cases.size());
}

TEST_F(PrimitiveQueryTest, RaycastAllFindsTheSameSingleHit) {
  const std::vector<RayCase> cases = Rays();
  std::vector<std::string> wrong;
  for (const RayCase& c : cases) {
    const std::vector<RaycastHit> hits = Physics::RaycastAll(c.origin, c.direction, c.maxDistance, MaskOf(*c.target));
    std::string m = hits.size() > 1 ? std::to_string(hits.size()) + " hits" : Mismatch(c, !hits.empty(), hits.empty() ? RaycastHit{} : hits[0]);
    if (!m.empty()) wrong.push_back(Describe(c) + ": " + m);
  }
  ExpectNoneWrong(wrong, cases.size());
}

// Rays that pass a hair outside an edge, run along a face, stop just short, or start inside never hit.
TEST_F(PrimitiveQueryTest, RaysThatMissTheShapeReportNothing) {
  std::vector<std::string> wrong;
  std::size_t total = 0;
  for (const Target& target : targets) {
    for (const SurfacePoint& p : target.surface) {
      Vector3 t1, t2;
      Tangents(p.normal, t1, t2);
      const Vector3 d = (-p.normal + t1 * 0.7f).normalized();
      const std::pair<const char*, bool> rays[] = {
          {"short", Physics::Raycast(p.point - d * 40.f, d, 39.99f, MaskOf(target))},
          {"along", Physics::Raycast(p.point + p.normal * 0.01f - t1 * 30.f, t1, 60.f, MaskOf(target))},
          {"away", Physics::Raycast(p.point + p.normal * 0.001f, p.normal, Physics::kInfinity, MaskOf(target))},
      };
      for (const auto& [name, found] : rays) {
        ++total;
        if (found) wrong.push_back(target.collider->gameObject()->name() + ": " + name);
      }
    }
  }
  const Target& slab = targets[0];
  for (float x : {-5.01f, 5.01f}) {
    for (float z = -199.f; z <= 199.f; z += 13.3f) {
      ++total;
      if (Physics::Raycast({x, 1.f, z}, Vector3::down(), 2.f, MaskOf(slab))) wrong.push_back("slab: beside the edge");
    }
  }
  for (const Target& target : targets) {
    ++total;
    const Vector3 inside = target.collider->bounds().center;
    if (Physics::Raycast(inside, Vector3::down(), 1.f, MaskOf(target))) wrong.push_back("starting inside");
  }
  ExpectNoneWrong(wrong, total);
}

TEST_F(PrimitiveQueryTest, RaycastAllOrdersExactHitsAlongOneRay) {
  engine::BoxCollider* mist = StaticBox("mist", {2.f, 10.f, 190.f}, {2.f, 2.f, 2.f});
  mist->SetIsTrigger(true);
  engine::Rigidbody* pebble = SphereBody("pebble", {2.f, 20.f, 190.f}, 0.5f);
  pebble->SetIsKinematic(true);
  const std::vector<RaycastHit> hits = Physics::RaycastAll({2.f, 30.f, 190.f}, Vector3::down(), 100.f, Physics::kAllLayers);
  ASSERT_EQ(hits.size(), 3u);
  const struct {
    const char* name;
    float distance;
  } expected[] = {{"pebble", 9.5f}, {"mist", 19.f}, {"slab", 29.5f}};
  for (std::size_t i = 0; i < hits.size(); ++i) {
    EXPECT_EQ(hits[i].collider->gameObject()->name(), expected[i].name);
    EXPECT_NEAR(hits[i].distance, expected[i].distance, 1e-4f) << expected[i].name;
    EXPECT_NEAR(hits[i].point.y, 30.f - expected[i].distance, 1e-4f) << expected[i].name;
    EXPECT_EQ(hits[i].normal, Vector3::up()) << expected[i].name;
  }
  EXPECT_EQ(hits[0].rigidbody, pebble);
  EXPECT_EQ(Physics::RaycastAll({2.f, 30.f, 190.f}, Vector3::down(), 100.f, Physics::kAllLayers,
                                QueryTriggerInteraction::Ignore).size(),
            2u);
}

// A kinematic body made of a triangle mesh, a box and a convex hull: each hit names the part it met.
TEST_F(PrimitiveQueryTest, HitsOnACompoundBodyNameTheirPart) {
  engine::GameObject* cart = Object("cart", {-200.f, 0.f, 0.f});
  auto* rb = cart->AddComponent<engine::Rigidbody>();
  rb->SetIsKinematic(true);
  auto part = [&](const char* name, Vector3 local) {
    engine::GameObject* go = Object(name, cart->transform()->TransformPoint(local));
    go->transform()->SetParent(cart->transform());
    return go;
  };
  auto* deck = part("deck", {})->AddComponent<engine::MeshCollider>();
  deck->SetSharedMesh(ProfileMesh(4, 8.f, 2.f, [](float z) { return 0.25f * z; }));
  part("cab", {0.f, 5.f, 2.f})->AddComponent<engine::BoxCollider>();
  auto* hull = part("hull", {0.f, 5.f, 6.f})->AddComponent<engine::MeshCollider>();
  hull->SetConvex(true);
  hull->SetSharedMesh(std::make_shared<engine::PhysicsMesh>(
      std::vector<Vector3>{{0.5f, 0.f, 0.f}, {-0.5f, 0.f, 0.f}, {0.f, 0.5f, 0.f}, {0.f, -0.5f, 0.f}, {0.f, 0.f, 0.5f}, {0.f, 0.f, -0.5f}},
      std::vector<int>{0, 2, 4, 4, 2, 1, 1, 2, 5, 5, 2, 0, 4, 3, 0, 1, 3, 4, 5, 3, 1, 0, 3, 5}));

  const std::vector<RaycastHit> hits = Physics::RaycastAll({-199.9f, 20.f, 2.1f}, Vector3::down(), 40.f, Physics::kAllLayers);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->gameObject()->name(), "cab");
  EXPECT_NEAR(hits[0].distance, 14.5f, 1e-4f);
  EXPECT_EQ(hits[0].triangleIndex, -1);
  EXPECT_EQ(hits[1].collider, deck);
  EXPECT_NEAR(hits[1].distance, 20.f - 0.525f, 2e-3f);
  EXPECT_EQ(hits[1].triangleIndex / 2, 1) << "the mesh's second segment";
  for (const RaycastHit& hit : hits) EXPECT_EQ(hit.rigidbody, rb);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({-200.f, 20.f, 6.f}, Vector3::down(), hit, 40.f, Physics::kAllLayers));
  EXPECT_EQ(hit.collider, hull);
  EXPECT_NEAR(hit.distance, 14.5f, 0.02f);  // the hull's margin rounds it a little
  ASSERT_TRUE(Physics::SphereCast({-200.f, 20.f, 6.f}, 0.2f, Vector3::down(), hit, 40.f, Physics::kAllLayers));
  EXPECT_EQ(hit.collider, hull);
  EXPECT_NEAR(hit.distance, 14.3f, 0.05f);  // Bullet's sweep against a hull stops within a few centimetres
  ASSERT_TRUE(Physics::SphereCast({-200.f, 20.f, 3.f}, 0.2f, Vector3::down(), hit, 40.f, Physics::kAllLayers));
  EXPECT_EQ(hit.collider, deck);
  EXPECT_EQ(hit.rigidbody, rb);
}

// A sphere swept onto a surface point (edges and corners too) touches it with its centre one radius out along
// the normal; one that starts overlapping the shape does not hit it.
TEST_F(PrimitiveQueryTest, SphereCastsTouchTheSurfaceExactly) {
  constexpr float kRadius = 0.4f;
  std::vector<std::string> wrong;
  std::size_t total = 0;
  for (const Target& target : targets) {
    for (const auto* points : {&target.surface, &target.rims}) {
      for (const SurfacePoint& p : *points) {
        Vector3 t1, t2;
        Tangents(p.normal, t1, t2);
        const Vector3 centre = p.point + p.normal * kRadius;
        for (Vector3 d : {-p.normal, (-p.normal + t1 * 0.6f - t2 * 0.3f).normalized()}) {
          for (float gap : {1.f, 120.f}) {
            const RayCase c{&target, centre - d * gap, d, gap + 1.f, p, gap};
            RaycastHit hit;
            const bool found = Physics::SphereCast(c.origin, kRadius, d, hit, c.maxDistance, MaskOf(target));
            ++total;
            if (const std::string m = Mismatch(c, found, hit, kRadius); !m.empty()) wrong.push_back(Describe(c) + ": " + m);
          }
        }
        RaycastHit hit;
        ++total;
        if (Physics::SphereCast(p.point + p.normal * (kRadius * 0.5f), kRadius, -p.normal, hit, 5.f, MaskOf(target))) {
          wrong.push_back(target.collider->gameObject()->name() + ": starting overlapped");
        }
      }
    }
  }
  ExpectNoneWrong(wrong, total);
}

}  // namespace
}  // namespace crag::testing
