/*
 * Reduces a body's shapes to one centre of mass, principal axes and moments. The centre is settled
 * first, from the caller or as the volume-weighted mean of the part origins, because the offset
 * terms are measured from it. Each part's inertia is then turned into the body's frame, shifted to
 * that centre and summed, and the sum is diagonalized.
 */
#include "engine/physics/MassProperties.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btMatrix3x3.h>

#include "engine/physics/BulletMath.h"

namespace engine::detail {

namespace {
constexpr float kMinMoment = 1e-6f;

btMatrix3x3 Diagonal(const btVector3& d) { return {d.x(), 0, 0, 0, d.y(), 0, 0, 0, d.z()}; }
}  // namespace

MassFrame ComputeMassFrame(std::span<const MassPart> parts, float mass, const Vector3* centerOfMass,
                           const Vector3* inertia) {
  MassFrame out{btTransform::getIdentity(), Vector3::one() * (mass / 6.f)};  // no shapes: a unit cube's inertia
  float totalVolume = 0.f;
  for (const MassPart& p : parts) totalVolume += p.volume;

  btVector3 com(0, 0, 0);
  if (centerOfMass) {
    com = ToBt(*centerOfMass);
  } else if (parts.size() == 1) {
    com = parts[0].pose.getOrigin();  // exact, so a lone centred shape needs no compound
  } else if (!parts.empty()) {
    for (const MassPart& p : parts) {
      // Volumes 1 and 3 weigh 0.25 and 0.75; with no volume at all the parts count equally, which
      // avoids 0/0.
      const float w = totalVolume > 0.f ? p.volume / totalVolume : 1.f / static_cast<float>(parts.size());
      com += p.pose.getOrigin() * w;
    }
  }
  out.frame.setOrigin(com);

  if (!parts.empty()) {
    btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (const MassPart& p : parts) {
      const float share = totalVolume > 0.f ? p.volume / totalVolume : 1.f / static_cast<float>(parts.size());
      const float m = mass * share;
      btVector3 local(0, 0, 0);
      p.shape->calculateLocalInertia(m, local);
      const btMatrix3x3& r = p.pose.getBasis();
      tensor += r * Diagonal(local) * r.transpose();
      const btVector3 d = p.pose.getOrigin() - com;  // parallel axes
      const float d2 = d.length2();
      // 2 kg at an offset of (3, 0, 0) adds 0, 18 and 18 to the diagonal.
      tensor += btMatrix3x3(m * (d2 - d.x() * d.x()), -m * d.x() * d.y(), -m * d.x() * d.z(),
                            -m * d.y() * d.x(), m * (d2 - d.y() * d.y()), -m * d.y() * d.z(),
                            -m * d.z() * d.x(), -m * d.z() * d.y(), m * (d2 - d.z() * d.z()));
    }
    const float offDiagonal = std::max({std::fabs(tensor[0][1]), std::fabs(tensor[0][2]), std::fabs(tensor[1][2])});
    const float trace = tensor[0][0] + tensor[1][1] + tensor[2][2];
    btMatrix3x3 axes = btMatrix3x3::getIdentity();
    // The threshold is relative to the trace, so it works at any scale. diagonalize leaves the
    // moments on the tensor's own diagonal, read below.
    if (offDiagonal > 1e-7f * trace) tensor.diagonalize(axes, 1e-9f, 32);
    out.frame.setBasis(axes);
    out.inertia = {tensor[0][0], tensor[1][1], tensor[2][2]};
  }
  // A given inertia replaces the moments only; the axes still come from the shapes.
  if (inertia) out.inertia = *inertia;
  out.inertia = Vector3::Max(out.inertia, Vector3::one() * kMinMoment);
  return out;
}

}  // namespace engine::detail
