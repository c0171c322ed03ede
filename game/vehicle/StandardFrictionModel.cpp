#include "game/vehicle/StandardFrictionModel.h"

#include <algorithm>
#include <cmath>

namespace crag {
namespace {

// Turns the spin towards 0 by at most `delta`, never past it.
float Brake(float angularVelocity, float delta) {
  if (std::fabs(angularVelocity) <= delta) return 0.f;
  return angularVelocity - std::copysign(delta, angularVelocity);
}

}  // namespace

StandardFrictionModel::StandardFrictionModel()
    : gripCurve({engine::Keyframe(0.f, 2.5f), engine::Keyframe(1.f, 2.5f), engine::Keyframe(3.f, 2.f)}) {}

void StandardFrictionModel::Step(const FrictionInput& in, float& angularVelocity, Friction& forward,
                                 Friction& side) const {
  const float inertia = std::max(in.inertia, 1e-4f);
  const float mass = std::max(in.effectiveMass, 1e-3f);
  const float radius = std::max(in.radius, 1e-3f);
  const float dt = in.dt;
  const float brake = std::max(0.f, in.brakeTorque) * dt;  // angular impulse the brake can give this substep
  float spin = angularVelocity + in.motorTorque * dt / inertia;
  if (!in.hasContact || !(dt > 0.f)) {
    angularVelocity = Brake(spin, brake / inertia);
    forward.force = side.force = 0.f;
    forward.slip = side.slip = 0.f;
    return;
  }
  const float load = std::max(0.f, in.normalForce);
  auto grip = [&](const Friction& f, float slip) {
    return load * f.forceCoefficient * gripCurve.Evaluate(std::fabs(slip) / std::max(f.slipCoefficient, 1e-3f));
  };

  // Rolling: vehicle and wheel move together, their shared momentum along the ground less what the brake takes.
  const float v = forward.speed;
  const float slip = spin * radius - v;
  const float wheelMass = inertia / (radius * radius);
  float momentum = mass * v + wheelMass * spin * radius;
  momentum = std::fabs(momentum) <= brake / radius ? 0.f : momentum - std::copysign(brake / radius, momentum);
  const float rolling = momentum / (mass + wheelMass);
  const float impulse = mass * (rolling - v);
  const float limit = grip(forward, slip) * dt;
  if (std::fabs(impulse) <= limit) {
    forward.force = impulse / dt;
    angularVelocity = rolling / radius;
  } else {
    // The tyre slides: the most grip it has, and the brake acts on the spin that leaves.
    const float sliding = std::copysign(limit, impulse);
    forward.force = sliding / dt;
    angularVelocity = Brake(spin - sliding * radius / inertia, brake / inertia);
  }
  forward.slip = slip;

  const float sideLimit = grip(side, side.speed);
  side.force = std::clamp(-side.speed * mass / dt, -sideLimit, sideLimit);
  side.slip = side.speed;
}

}  // namespace crag
