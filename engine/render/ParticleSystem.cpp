/*
 * Runs CPU particles from a pool whose live entries are packed at the front, [0, liveCount_).
 * Simulate ages, moves and retires those first, then emits by rate and by bursts; both go through
 * EmitMany to SpawnOne, as does a manual Emit. Play, Stop and Pause mostly switch the playing_,
 * paused_ and stopping_ flags that Simulate acts on. EnsurePool has to run before anything spawns,
 * so Awake, Emit and Simulate call it.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {
constexpr float kGravity = -9.81f;
constexpr int kPoolLimit = 100000;
}  // namespace

ParticleSystem::ParticleSystem() = default;

// Lists the settings by hand so that pool, flags and random state start fresh. A new setting must
// be added here or copies will lose it.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other),
      main(other.main),
      emission(other.emission),
      shape(other.shape),
      inheritVelocity(other.inheritVelocity),
      colorOverLifetime(other.colorOverLifetime),
      sizeOverLifetime(other.sizeOverLifetime),
      material(other.material),
      randomSeed(other.randomSeed) {}

// Calls fn on this system, then depth first on those below it. Objects without a particle system
// are still descended through.
template <class Fn>
void ParticleSystem::ForEachSystem(bool withChildren, Fn&& fn) {
  fn(*this);
  if (!withChildren) return;
  struct Walk {
    static void Children(Transform* t, Fn& f) {
      for (Transform* child : t->children()) {
        if (auto* ps = child->gameObject()->GetComponent<ParticleSystem>()) f(*ps);
        Children(child, f);
      }
    }
  };
  Walk::Children(transform(), fn);
}

void ParticleSystem::Awake() { EnsurePool(); }

void ParticleSystem::OnEnable() {
  World::Current().System<RenderSystem>().Register(this);
  // Movement while disabled must not count as emitter velocity in the first step afterwards.
  hasLastPosition_ = false;
  // Children are left out because their own OnEnable applies their own playOnAwake. A system
  // disabled while playing still has playing_ set and carries on where it was.
  if (main.playOnAwake && !playing_ && !paused_) Play(false);
}

void ParticleSystem::OnDisable() {
  if (auto* system = World::Current().FindSystem<RenderSystem>()) system->Unregister(this);
}

void ParticleSystem::EnsurePool() {
  const auto size = static_cast<std::size_t>(std::clamp(main.maxParticles, 0, kPoolLimit));
  if (pool_.size() != size) {
    // Resizing may move the pool, so pointers from particles() don't survive it. Shrinking cuts
    // off the tail, hence the clamp on liveCount_.
    pool_.resize(size);
    liveCount_ = std::min(liveCount_, static_cast<int>(size));
  }
  // Seeds once: a later change of randomSeed has no effect on this system.
  if (!seeded_) {
    random_.Seed(randomSeed != 0 ? randomSeed : Key());
    seeded_ = true;
  }
}

void ParticleSystem::Play(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& ps) {
    // Resuming keeps cycleTime_ and the emission remainder, so the cycle goes on from where it was
    // paused.
    if (ps.paused_) {
      ps.paused_ = false;
      ps.playing_ = true;
      return;
    }
    if (ps.playing_ && !ps.stopping_) return;
    if (!ps.playing_ || ps.stopping_) {
      // A fresh start rewinds the cycle, so early bursts fire again. Particles still alive are
      // kept.
      ps.cycleTime_ = 0.f;
      ps.emitAccumulator_ = 0.f;
    }
    ps.playing_ = true;
    ps.stopping_ = false;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForEachSystem(withChildren, [behavior](ParticleSystem& ps) {
    ps.paused_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
      ps.liveCount_ = 0;
      ps.playing_ = false;
      ps.stopping_ = false;
      return;
    }
    // Emission ends now, but playing_ stays set until Simulate has retired the last particle. With
    // none alive the system stops at once, below.
    if (ps.playing_) ps.stopping_ = true;
    if (ps.liveCount_ == 0) {
      ps.playing_ = false;
      ps.stopping_ = false;
    }
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& ps) {
    if (ps.playing_) {
      ps.paused_ = true;
      ps.playing_ = false;
    }
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& ps) { ps.liveCount_ = 0; });
}

void ParticleSystem::Emit(int count) {
  EnsurePool();
  // A zero emitter velocity means manually emitted particles inherit no motion.
  EmitMany(count, Vector3{});
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
  return main.simulationSpace == ParticleSimulationSpace::World ? p.position : transform()->TransformPoint(p.position);
}

void ParticleSystem::EmitMany(int count, Vector3 emitterVelocity) {
  if (count <= 0) return;
  const Matrix4x4 matrix = transform()->localToWorldMatrix();
  for (int i = 0; i < count; ++i) SpawnOne(matrix, emitterVelocity);
}

void ParticleSystem::SpawnOne(const Matrix4x4& emitterMatrix, Vector3 emitterVelocity) {
  const float budget = QualitySettings::current().particleBudget;
  // The quality level scales the limit: 1000 particles at a budget of 0.5 allow 500. The floor of
  // 1 keeps tiny systems visible, as 2 at 0.25 would truncate to 0. Spawns over the cap are
  // dropped, while particles already alive when the budget falls live out their time.
  const int cap = std::min(static_cast<int>(pool_.size()),
                           std::max(1, static_cast<int>(static_cast<float>(main.maxParticles) * budget)));
  if (liveCount_ >= cap) return;
  Particle& p = pool_[static_cast<std::size_t>(liveCount_++)];
  Vector3 direction = Vector3::forward();
  Vector3 offset{};
  if (shape.enabled) {
    switch (shape.shape) {
      case ParticleShape::Cone: {
        // One disc point sets both tilt and offset, so particles starting at the rim also lean out
        // the most. At 25 degrees, c = (1, 0) gives a sideways part of about 0.466 per unit
        // forward. The clamp keeps the tangent finite.
        const Vector2 c = random_.InsideUnitCircle();
        const float spread = Mathf::Tan(Mathf::Clamp(shape.angle, 0.f, 89.f) * Mathf::Deg2Rad);
        direction = Vector3{c.x * spread, c.y * spread, 1.f}.normalized();
        offset = Vector3{c.x, c.y, 0.f} * shape.radius;
        break;
      }
      case ParticleShape::Sphere:
        direction = random_.OnUnitSphere();
        offset = direction * (shape.radius * random_.Value());
        break;
      case ParticleShape::Point:
        break;
    }
  }
  // Picks advance random_, so their order is part of what a fixed randomSeed reproduces. Equal
  // bounds or equal colours draw nothing.
  const float speed = main.startSpeed.Pick(random_) * main.startSpeedMultiplier;
  const Vector3 inherited =
      inheritVelocity.enabled ? emitterVelocity * inheritVelocity.curveMultiplier : Vector3{};
  if (main.simulationSpace == ParticleSimulationSpace::World) {
    p.position = emitterMatrix.MultiplyPoint3x4(offset);
    // Normalized after the transform so that the emitter's scale doesn't change the speed.
    p.velocity = emitterMatrix.MultiplyVector(direction).normalized() * speed + inherited;
  } else {
    p.position = offset;
    // The emitter's velocity is measured in world space and has to be converted before it is added
    // to a local one.
    p.velocity = direction * speed + transform()->InverseTransformVector(inherited);
  }
  // Simulate divides by the lifetime, so it must stay above zero.
  p.lifetime = std::max(main.startLifetime.Pick(random_), 1e-3f);
  p.age = 0.f;
  p.startSize = main.startSize.Pick(random_) * main.startSizeMultiplier;
  p.size = p.startSize;
  p.rotation = main.startRotation.Pick(random_);
  p.startColor = main.startColor == main.startColorAlt ? main.startColor
                                                       : Color::Lerp(main.startColor, main.startColorAlt, random_.Value());
  p.color = p.startColor;
}

void ParticleSystem::FireBursts(float from, float to, Vector3 emitterVelocity) {
  for (const ParticleBurst& b : emission.bursts) {
    for (int k = 0; k < std::max(b.cycles, 1); ++k) {
      // The window is half open, so a burst on the boundary between two steps fires once. Time 0.5
      // with 3 cycles at interval 0.25 fires at 0.5, 0.75 and 1.0.
      const float at = b.time + static_cast<float>(k) * b.interval;
      if (at >= from && at < to) EmitMany(b.count, emitterVelocity);
    }
  }
}

void ParticleSystem::Simulate(float seconds) {
  EnsurePool();
  if (paused_) return;
  const float dt = std::max(seconds, 0.f) * main.simulationSpeed;
  const Vector3 position = transform()->position();
  Vector3 emitterVelocity{};
  // Needs an earlier position and a non-zero step; otherwise the velocity stays zero.
  if (hasLastPosition_ && dt > 0.f) emitterVelocity = (position - lastPosition_) / dt;
  lastPosition_ = position;
  hasLastPosition_ = true;

  // Age, move and retire the live particles (swap-remove keeps the pool dense).
  Vector3 gravity{0.f, kGravity * main.gravityModifier * dt, 0.f};
  // Gravity points down in the world, so a rotated local system needs it in its own axes.
  if (main.simulationSpace == ParticleSimulationSpace::Local) gravity = transform()->InverseTransformVector(gravity);
  for (int i = 0; i < liveCount_;) {
    Particle& p = pool_[static_cast<std::size_t>(i)];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last live particle takes this slot and i stays put, so that particle is still
      // processed in this step.
      p = pool_[static_cast<std::size_t>(--liveCount_)];
      continue;
    }
    p.velocity += gravity;
    p.position += p.velocity * dt;
    const float t = p.age / p.lifetime;
    p.color = colorOverLifetime.enabled ? p.startColor * Color::Lerp(colorOverLifetime.start, colorOverLifetime.end, t)
                                        : p.startColor;
    p.size = sizeOverLifetime.enabled ? p.startSize * Mathf::Lerp(sizeOverLifetime.start, sizeOverLifetime.end, t)
                                      : p.startSize;
    ++i;
  }

  if (playing_ && !stopping_ && dt > 0.f) {
    if (emission.enabled) {
      // Carries the fraction between steps. Ten a second at dt 0.016 adds 0.16 a step: the seventh
      // reaches 1.12, spawns one and keeps 0.12.
      emitAccumulator_ += std::max(emission.rateOverTime * emission.rateOverTimeMultiplier, 0.f) * dt;
      const float whole = std::floor(emitAccumulator_);
      emitAccumulator_ -= whole;
      EmitMany(static_cast<int>(whole), emitterVelocity);
    }
    const float duration = std::max(main.duration, 1e-3f);
    float from = cycleTime_;
    float to = cycleTime_ + dt;
    // Walks over every cycle end the step crosses. With duration 5, cycleTime_ 4.9 and dt 0.3, it
    // fires bursts in [4.9, 5), then wraps and fires those in [0, 0.2). The minimum duration
    // guarantees that each lap shortens `to`.
    while (true) {
      if (emission.enabled) FireBursts(from, std::min(to, duration), emitterVelocity);
      if (to < duration) break;
      if (!main.looping) {
        stopping_ = true;
        to = duration;
        break;
      }
      to -= duration;
      from = 0.f;
    }
    cycleTime_ = to;
  }
  if (stopping_ && liveCount_ == 0) {
    playing_ = false;
    stopping_ = false;
  }
}

}  // namespace engine
