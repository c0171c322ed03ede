#include "game/collectibles/PickupIdleMotion.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"

namespace crag {
namespace {

// std::fmod(x, period), which is x itself inside one period either side of zero: most frames skip the division.
float Wrap(float x, float period) { return x > -period && x < period ? x : std::fmod(x, period); }

}  // namespace

void PickupIdleMotion::Awake() {
  restPosition = transform()->localPosition();
  restRotation = transform()->localRotation();
  // Neighbours along the track bob out of step, so a row ripples.
  phase = transform()->position().z * 0.35f;
  angle = transform()->position().z * 9.f;
  render = &gameObject()->world()->System<engine::RenderSystem>();
}

void PickupIdleMotion::Update() {
  const float dt = engine::Time::deltaTime();
  angle = Wrap(angle + spinDegreesPerSecond * dt, 360.f);
  phase = Wrap(phase + dt * 6.2831853f / bobSeconds, 6.2831853f);
  if (!render->drawing()) return;
  transform()->SetLocalPosition(restPosition + engine::Vector3{0.f, bobHeight * std::sin(phase), 0.f});
  transform()->SetLocalRotation(engine::Quaternion::Euler(0.f, angle, 0.f) * restRotation);
}

}  // namespace crag
