/*
 * Moves the query into the shape's local frame, solves there for the first entry in closed form,
 * and carries the touch point and normal back to world space. A swept sphere becomes a ray by
 * growing the shape: spheres and capsules take a larger radius, a box is split into slabs and edge
 * capsules. The helpers report t as a distance, which holds because d has unit length; when one
 * returns false, its t must not be used.
 */
#include "engine/physics/PrimitiveCast.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace engine::detail {

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

struct D3 {
  double c[3]{};
  D3() = default;
  D3(double x, double y, double z) : c{x, y, z} {}
  explicit D3(const btVector3& v) : c{v.x(), v.y(), v.z()} {}
  double operator[](int i) const { return c[i]; }
  double& operator[](int i) { return c[i]; }
};

D3 operator+(const D3& a, const D3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
D3 operator-(const D3& a, const D3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
D3 operator*(const D3& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
double Dot(const D3& a, const D3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
D3 Clamp(const D3& p, const D3& half) {
  return {std::clamp(p[0], -half[0], half[0]), std::clamp(p[1], -half[1], half[1]), std::clamp(p[2], -half[2], half[2])};
}
btVector3 ToFloat(const D3& v) {
  return {static_cast<btScalar>(v[0]), static_cast<btScalar>(v[1]), static_cast<btScalar>(v[2])};
}

// A shape's pose in double: world = basis · local + origin.
class Frame {
 public:
  explicit Frame(const btTransform& t) : origin_(t.getOrigin()) {
    for (int r = 0; r < 3; ++r) {
      for (int k = 0; k < 3; ++k) basis_[r][k] = t.getBasis()[r][k];
    }
  }
  [[nodiscard]] D3 ToLocalPoint(const D3& p) const { return ToLocalDirection(p - origin_); }
  // Multiplies by the transposed basis, which is the inverse only for a pure rotation. Lengths
  // then match in both frames, so a local t is also the world distance.
  [[nodiscard]] D3 ToLocalDirection(const D3& v) const {
    D3 out;
    for (int k = 0; k < 3; ++k) out[k] = basis_[0][k] * v[0] + basis_[1][k] * v[1] + basis_[2][k] * v[2];
    return out;
  }
  [[nodiscard]] D3 ToWorldPoint(const D3& p) const { return ToWorldDirection(p) + origin_; }
  [[nodiscard]] D3 ToWorldDirection(const D3& v) const {
    D3 out;
    for (int r = 0; r < 3; ++r) out[r] = basis_[r][0] * v[0] + basis_[r][1] * v[1] + basis_[r][2] * v[2];
    return out;
  }

 private:
  double basis_[3][3]{};
  D3 origin_;
};

// Entry of the ray o + t·d into the box |p[i]| <= half[i] through the face across `axis`.
bool RayBox(const D3& o, const D3& d, const D3& half, double maxT, double& t, int& axis) {
  double enter = -kNever, exit = kNever;
  axis = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this slab is settled by its origin alone, since dividing by zero gives NaN
    // when the origin lies on a face plane.
    if (d[i] == 0.0) {
      if (std::fabs(o[i]) > half[i]) return false;
      continue;
    }
    double a = (-half[i] - o[i]) / d[i], b = (half[i] - o[i]) / d[i];
    if (a > b) std::swap(a, b);
    // The ray is in the box once it has entered its last slab, so the latest entry wins. With half
    // 1, o = (-3, 0, 0) and d = (1, 0, 0), only x counts and gives t = 2 on axis 0.
    if (a > enter) {
      enter = a;
      axis = i;
    }
    exit = std::min(exit, b);
  }
  if (axis < 0 || enter > exit || enter < 0.0 || enter > maxT) return false;  // enter < 0: starts inside
  t = enter;
  return true;
}

// Entry into the ball of radius `radius` around c.
bool RaySphere(const D3& o, const D3& d, const D3& c, double radius, double maxT, double& t) {
  const D3 oc = o - c;
  // Coefficients of a·t² + 2b·t + k = 0, so disc needs no factor of 4. From (-3, 0, 0) along +x at
  // a unit ball: b = -3, k = 8, disc = 1, t = 8 / (3 + 1) = 2.
  const double a = Dot(d, d), b = Dot(oc, d), k = Dot(oc, oc) - radius * radius;
  if (k <= 0.0 || b >= 0.0) return false;  // inside, or moving away
  const double disc = b * b - a * k;
  if (disc < 0.0) return false;
  t = k / (-b + std::sqrt(disc));  // the nearer root, without cancellation
  return t <= maxT;
}

// Entry into the points within `radius` of the segment c ± half along `axis`.
bool RayCapsule(const D3& o, const D3& d, const D3& c, int axis, double half, double radius, double maxT, double& t) {
  const D3 oc = o - c;
  D3 core;
  core[axis] = std::clamp(oc[axis], -half, half);
  const D3 off = oc - core;
  if (Dot(off, off) <= radius * radius) return false;  // inside
  // Without the axial part, the side wall is a circle test in the plane across the axis.
  D3 across = oc, dAcross = d;
  across[axis] = 0.0;
  dAcross[axis] = 0.0;
  const double a = Dot(dAcross, dAcross), b = Dot(across, dAcross), k = Dot(across, across) - radius * radius;
  if (k > 0.0) {
    // Outside the infinite cylinder: the capsule is inside it, so a hit within the straight part is the first.
    if (a == 0.0 || b >= 0.0) return false;
    const double disc = b * b - a * k;
    if (disc < 0.0) return false;
    const double side = k / (-b + std::sqrt(disc));
    if (std::fabs(oc[axis] + side * d[axis]) <= half) {
      if (side > maxT) return false;
      t = side;
      return true;
    }
  }
  // Here the ray meets the wall beyond the straight part, or starts within the infinite cylinder
  // past an end, so only a cap can be entered first.
  double best = kNever;
  for (double sign : {-1.0, 1.0}) {
    D3 end = c;
    end[axis] += sign * half;
    double cap = 0.0;
    if (RaySphere(o, d, end, radius, maxT, cap)) best = std::min(best, cap);
  }
  if (best == kNever) return false;
  t = best;
  return true;
}

// A sphere swept against a box meets the box grown by its radius: three slabs, each grown along one axis, and a
// capsule round every edge (their ends make the corners).
bool SweepBox(const D3& o, const D3& d, const D3& half, double radius, double maxT, double& t) {
  // Needed before the parts, as each rejects only starts inside itself: with half 1 and radius
  // 0.5, a start at (1.2, 0, 0) moving along -x would enter the y slab at t = 0.2.
  const D3 off = o - Clamp(o, half);
  if (Dot(off, off) <= radius * radius) return false;  // overlapping at the start
  double best = kNever;
  for (int i = 0; i < 3; ++i) {
    D3 grown = half;
    // Growing all axes at once would square off the corners: with half 1 and radius 0.5, (1.4,
    // 1.4, 1.4) would count as touching though it is about 0.69 from the corner.
    grown[i] += radius;
    double part = 0.0;
    int axis = 0;
    if (RayBox(o, d, grown, maxT, part, axis)) best = std::min(best, part);
  }
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (double su : {-1.0, 1.0}) {
      for (double sv : {-1.0, 1.0}) {
        // c[axis] stays 0, the middle of the edge; the sign pairs pick the four edges parallel to
        // axis.
        D3 c;
        c[u] = su * half[u];
        c[v] = sv * half[v];
        double part = 0.0;
        if (RayCapsule(o, d, c, axis, half[axis], radius, maxT, part)) best = std::min(best, part);
      }
    }
  }
  if (best == kNever) return false;
  t = best;
  return true;
}

}  // namespace

// Keep these types in step with the switch in PrimitiveCast, whose default case reports a miss.
bool IsPrimitiveShape(const btCollisionShape& shape) {
  const int type = shape.getShapeType();
  return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE;
}

bool PrimitiveCast(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                   const btVector3& direction, double radius, double maxDistance, PrimitiveCastHit& hit) {
  const Frame frame(pose);
  const D3 o = frame.ToLocalPoint(D3(from)), d = frame.ToLocalDirection(D3(direction));
  double t = 0.0;
  D3 touch, normal;  // local
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      const D3 half(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
      if (radius > 0.0) {
        if (!SweepBox(o, d, half, radius, maxDistance, t)) return false;
        const D3 centre = o + d * t;
        touch = Clamp(centre, half);
        normal = centre - touch;
      } else {
        int axis = 0;
        if (!RayBox(o, d, half, maxDistance, t, axis)) return false;
        // The face entered looks back against the ray; setting its coordinate exactly removes the
        // rounding of o + d · t.
        const double side = d[axis] > 0.0 ? -1.0 : 1.0;
        touch = o + d * t;
        touch[axis] = side * half[axis];
        normal[axis] = side;
      }
      break;
    }
    case SPHERE_SHAPE_PROXYTYPE: {
      const double r = static_cast<const btSphereShape&>(shape).getRadius();
      if (!RaySphere(o, d, D3(), r + radius, maxDistance, t)) return false;
      normal = o + d * t;
      // Scales the swept centre back to the shape's own radius: with r = 1 and radius 0.5, a
      // centre at (-1.5, 0, 0) touches at (-1, 0, 0).
      touch = normal * (r / std::sqrt(Dot(normal, normal)));
      break;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      const int axis = capsule.getUpAxis();
      const double half = capsule.getHalfHeight(), r = capsule.getRadius();
      if (!RayCapsule(o, d, D3(), axis, half, r + radius, maxDistance, t)) return false;
      const D3 centre = o + d * t;
      D3 core;
      core[axis] = std::clamp(centre[axis], -half, half);
      normal = centre - core;
      touch = core + normal * (r / std::sqrt(Dot(normal, normal)));
      break;
    }
    default:
      return false;
  }
  const double length = std::sqrt(Dot(normal, normal));
  // Written negated so that a NaN length is refused too, before the division.
  if (!(length > 0.0)) return false;
  hit.distance = t;
  hit.point = ToFloat(frame.ToWorldPoint(touch));
  hit.normal = ToFloat(frame.ToWorldDirection(normal * (1.0 / length))).normalized();
  return true;
}

}  // namespace engine::detail
