#pragma once
// Camera-facing billboard particles simulated on the CPU from a fixed pool (main.maxParticles, allocated when the
// system wakes or the limit changes), so emitting and dying allocate nothing.
//
// Emission: rateOverTime x rateOverTimeMultiplier particles a second while emitting, plus bursts at given times
// into each cycle of `main.duration` (looping restarts the cycle). Each particle starts at the emitter with a
// direction from the shape (a cone around the emitter's forward axis, a sphere, or the forward axis alone), a
// speed of startSpeed x startSpeedMultiplier, plus the emitter's own velocity x inheritVelocity.curveMultiplier
// when that module is on. Particles fall with gravity x gravityModifier, fade and grow over their lifetime when
// those modules are on, and die at the end of it. The simulation runs each frame on scaled time, in the world's
// RenderSystem (headless too), before drawing.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

namespace engine {

enum class ParticleSimulationSpace : std::uint8_t { Local, World };
enum class ParticleStopBehavior : std::uint8_t { StopEmitting, StopEmittingAndClear };
enum class ParticleShape : std::uint8_t { Cone, Sphere, Point };

// A value picked uniformly between min and max for each particle (min == max: constant).
struct ParticleRange {
  float min = 0.f;
  float max = 0.f;
  ParticleRange() = default;
  ParticleRange(float constant) : min(constant), max(constant) {}  // NOLINT: a constant reads as a range
  ParticleRange(float lo, float hi) : min(lo), max(hi) {}
  [[nodiscard]] float Pick(Random& random) const { return min == max ? min : random.Range(min, max); }
};

struct ParticleBurst {
  float time = 0.f;      // seconds into the cycle
  int count = 10;
  int cycles = 1;        // how many times it fires per cycle
  float interval = 0.01f;
};

struct Particle {
  Vector3 position;      // in the simulation space
  Vector3 velocity;
  Color startColor;
  Color color;
  float startSize = 1.f;
  float size = 1.f;
  float rotation = 0.f;  // degrees, about the view axis
  float lifetime = 1.f;
  float age = 0.f;
};

class ParticleSystem final : public Behaviour {
 public:
  struct MainModule {
    float duration = 5.f;
    bool looping = true;
    bool playOnAwake = true;
    ParticleRange startLifetime{5.f};
    ParticleRange startSpeed{5.f};
    float startSpeedMultiplier = 1.f;
    ParticleRange startSize{1.f};
    float startSizeMultiplier = 1.f;
    ParticleRange startRotation{0.f};
    Color startColor = Color::white();
    Color startColorAlt = Color::white();   // each particle picks between the two
    float gravityModifier = 0.f;
    int maxParticles = 1000;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    float simulationSpeed = 1.f;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.f;
    float rateOverTimeMultiplier = 1.f;
    std::vector<ParticleBurst> bursts;
  };
  struct ShapeModule {
    bool enabled = true;
    ParticleShape shape = ParticleShape::Cone;
    float angle = 25.f;    // cone half angle, degrees
    float radius = 0.f;    // spawn offset within this radius of the emitter
  };
  struct InheritVelocityModule {
    bool enabled = false;
    float curveMultiplier = 0.f;
  };
  struct ColorOverLifetimeModule {
    bool enabled = false;
    Color start = Color::white();
    Color end{1.f, 1.f, 1.f, 0.f};
  };
  struct SizeOverLifetimeModule {
    bool enabled = false;
    float start = 1.f;
    float end = 1.f;
  };

  ParticleSystem();
  ParticleSystem(const ParticleSystem& other);  // settings only; the copy starts with no particles

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  InheritVelocityModule inheritVelocity;
  ColorOverLifetimeModule colorOverLifetime;
  SizeOverLifetimeModule sizeOverLifetime;
  std::shared_ptr<Material> material;   // null: the engine's particle material (soft white disc)
  std::uint32_t randomSeed = 0;         // 0: seeded from the object id (each system differs, runs repeat)

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Emits `count` particles now, whether or not the system is playing (up to the pool size).
  void Emit(int count);
  // Advances by `seconds` of simulation (the RenderSystem calls this once a frame with the scaled delta).
  void Simulate(float seconds);

  [[nodiscard]] bool isPlaying() const { return playing_; }
  [[nodiscard]] bool isPaused() const { return paused_; }
  [[nodiscard]] bool isStopped() const { return !playing_ && !paused_ && liveCount_ == 0; }
  [[nodiscard]] bool isEmitting() const { return playing_ && !stopping_; }
  [[nodiscard]] bool isAlive() const { return isEmitting() || liveCount_ > 0; }
  [[nodiscard]] int particleCount() const { return liveCount_; }
  [[nodiscard]] float time() const { return cycleTime_; }
  // The live particles, [0, particleCount()).
  [[nodiscard]] const Particle* particles() const { return pool_.data(); }
  // World-space position of a particle (local-space systems move with their emitter).
  [[nodiscard]] Vector3 WorldPosition(const Particle& p) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class Fn>
  void ForEachSystem(bool withChildren, Fn&& fn);
  void EnsurePool();
  void SpawnOne(const Matrix4x4& emitterMatrix, Vector3 emitterVelocity);
  void EmitMany(int count, Vector3 emitterVelocity);
  void FireBursts(float from, float to, Vector3 emitterVelocity);

  std::vector<Particle> pool_;
  int liveCount_ = 0;
  Random random_{1};
  bool seeded_ = false;
  bool playing_ = false;
  bool paused_ = false;
  bool stopping_ = false;
  float cycleTime_ = 0.f;
  float emitAccumulator_ = 0.f;
  bool hasLastPosition_ = false;
  Vector3 lastPosition_;
};

}  // namespace engine
