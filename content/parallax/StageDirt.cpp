#include "content/parallax/StageDirt.h"

#include "engine/asset/AssetDatabase.h"
#include "engine/render/ParticleSystem.h"

namespace crag {
namespace {

using engine::Color;

Color Hex(const char* hex) { return Color::FromHex(hex).value_or(Color::white()); }

struct DirtLook {
  const char* name;
  const char* color;
  const char* colorAlt;
  float gravity;  // snow and dust float longer than earth
};

constexpr DirtLook kLooks[] = {{"Dirt Default", "#7A5230", "#A9825A", 0.45f},
                               {"Dirt Desert", "#E9C46A", "#C9A25A", 0.3f},
                               {"Dirt Winter", "#FFFFFF", "#DCE6F0", 0.2f},
                               {"Dirt Road", "#6E7278", "#9A9EA4", 0.15f}};

void BuildDirt(engine::GameObject& root, const DirtLook& look) {
  auto* dirt = root.AddComponent<engine::ParticleSystem>();
  // The wheel multiplies the rate and the start speed by up to 24 times its share of the drive.
  dirt->main.startLifetime = engine::ParticleRange(0.45f, 0.9f);
  dirt->main.startSpeed = engine::ParticleRange(0.15f, 0.3f);
  dirt->main.startSize = engine::ParticleRange(0.12f, 0.3f);
  dirt->main.startColor = Hex(look.color);
  dirt->main.startColorAlt = Hex(look.colorAlt);
  dirt->main.gravityModifier = look.gravity;
  dirt->main.maxParticles = 160;
  dirt->main.simulationSpace = engine::ParticleSimulationSpace::World;
  dirt->emission.rateOverTime = 2.f;
  dirt->shape.angle = 22.f;
  dirt->shape.radius = 0.05f;
  dirt->colorOverLifetime.enabled = true;
  dirt->colorOverLifetime.start = Color::white();
  dirt->colorOverLifetime.end = Color(1.f, 1.f, 1.f, 0.f);
  dirt->sizeOverLifetime.enabled = true;
  dirt->sizeOverLifetime.start = 1.f;
  dirt->sizeOverLifetime.end = 1.8f;
  // A puff at the start of every second of spray; the landing copy, which does not loop, throws it once.
  dirt->main.duration = 1.f;
  dirt->emission.bursts = {engine::ParticleBurst{0.f, 6, 1, 0.01f}};
}

}  // namespace

void RegisterStageDirtTemplates() {
  for (const DirtLook& look : kLooks) {
    engine::AssetDatabase::RegisterTemplate(look.name, [look](engine::GameObject& root) { BuildDirt(root, look); });
  }
}

}  // namespace crag
