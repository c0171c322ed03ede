/*
 * Fills the first scene with a root object, a lit showcase built from primitives, and looping menu
 * music. BuildTestScene writes the current render settings and then hangs camera, sun, terrain,
 * car and pickups under one root; the car's pieces and its dust are children of the car and move
 * with it. The ground profile is made before the objects that stand on it, because their heights
 * are read from it. Once built, ShowcaseSpin is the only code here that runs each frame.
 */
#include "content/scenes/LoadingScene.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/time/Time.h"

namespace crag {
namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Turns its object about y and bobs it, the way pickups read as pickups.
class ShowcaseSpin final : public engine::Behaviour {
 public:
  float degreesPerSecond = 90.f;
  // Amplitude to either side of the rest height, so the full travel is twice this, 0.3 by default.
  float bobHeight = 0.15f;
  // The rest height is read in Start and not when the component is added, so a position set in
  // between still counts.
  void Start() override { baseY_ = transform()->localPosition().y; }
  void Update() override {
    // Scaling by the frame time keeps the turning speed independent of the frame rate.
    transform()->Rotate({0.f, degreesPerSecond * engine::Time::deltaTime(), 0.f}, true);
    Vector3 p = transform()->localPosition();
    // Computed from the rest height and absolute time, not added up per frame, so the object
    // cannot drift. One bob takes about 3.14 seconds, and objects sharing this component move in
    // phase.
    p.y = baseY_ + bobHeight * std::sin(engine::Time::time() * 2.f);
    transform()->SetLocalPosition(p);
  }

 private:
  float baseY_ = 0.f;
};

// A string that cannot be parsed as a colour gives white instead of an error.
Color Hex(const char* hex) { return Color::FromHex(hex).value_or(Color::white()); }

// Creates a lit object whose position is local to the parent; the material takes the object's
// name.
GameObject* Solid(const char* name, std::shared_ptr<engine::Mesh> mesh, Color color, Vector3 position,
                  engine::Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(position);
  go->AddComponent<engine::MeshFilter>(std::move(mesh));
  go->AddComponent<engine::MeshRenderer>(engine::Material::Lit(color, name));
  return go;
}

// A rolling ground profile along z (the track) for the terrain strips.
std::vector<Vector2> Hills(float from, float to, float step, float height, float phase) {
  std::vector<Vector2> profile;
  // The small tolerance keeps a last point that rounding pushed just past the end. The end itself
  // is sampled only if the step divides the range: -30 to 40 by 1.5 gives 47 points, the last at
  // 39.
  for (float z = from; z <= to + 1e-3f; z += step) {
    // Two sines of different wavelength make the hills look irregular. The sum stays within 1.5
    // times the height, so 0.8 gives at most 1.2 up or down.
    profile.push_back({z, height * std::sin(z * 0.18f + phase) + 0.5f * height * std::sin(z * 0.41f + phase)});
  }
  return profile;
}

// Until the start-up sequence arrives, the first scene shows a lit test scene in the game's look: side view,
// terrain strips with a grass lip, a box-built vehicle, a coin and a diamond, a dust plume, fog and sky.
void BuildTestScene() {
  GameObject* root = GameObject::Create("TestScene");
  engine::Transform* r = root->transform();

  engine::RenderSettings& settings = engine::RenderSettings::Current();
  settings.ambientLight = Color(0.55f, 0.58f, 0.65f);
  settings.fog = true;
  settings.fogColor = Hex("#CFEAF7");
  // The camera stands at x = 16, so the vehicle at x = 0 is about 16 away and in front of the fog,
  // while the backdrop's front at x = -14 is 30 away and partly faded.
  settings.fogStartDistance = 18.f;
  settings.fogEndDistance = 70.f;

  GameObject* cam = GameObject::Create("Main Camera", r);
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({16.f, 3.5f, 3.f});
  // The yaw of -90 turns the view from +z to -x, toward the vehicle, and the pitch of 6 tilts it
  // slightly down.
  cam->transform()->SetRotation(engine::Quaternion::Euler(6.f, -90.f, 0.f));
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->SetFieldOfView(35.f);
  camera->SetFarClipPlane(200.f);
  camera->SetSkyColors(Hex("#5AA7E8"), Hex("#CFEAF7"));

  GameObject* sun = GameObject::Create("Directional Light", r);
  // The light travels down and toward -x, away from the camera, so it falls on the sides the
  // camera sees.
  sun->transform()->SetRotation(engine::Quaternion::LookRotation(Vector3{-0.7f, -1.f, 0.45f}.normalized()));
  auto* light = sun->AddComponent<engine::Light>();
  light->intensity = 0.75f;
  light->color = Color(1.f, 0.97f, 0.9f);

  engine::TerrainStripDesc ground;
  // The start and step are tied to the fixed index used for the car's height below: point 20 lies
  // at -30 + 20 * 1.5 = 0. Changing either one moves that index to another z.
  ground.profile = Hills(-30.f, 40.f, 1.5f, 0.8f, 0.f);
  // With the front at x = 2 and a depth of 4, the line x = 0, where the car and pickups stand,
  // runs along the middle of the strip.
  ground.frontX = 2.f;
  ground.depth = 4.f;
  ground.bottomY = -8.f;
  ground.lipColor = Color32(Hex("#6CC04A"));
  ground.bodyColor = Color32(Hex("#7A5230"));
  GameObject* strip = GameObject::Create("Ground", r);
  strip->AddComponent<engine::MeshFilter>(engine::MeshBuilder::TerrainStrip(ground));
  // Lip and body colours come from the strip's description, so the material is white and does not
  // tint them.
  strip->AddComponent<engine::MeshRenderer>(engine::Material::Lit(Color::white(), "Ground"));

  // A lower-contrast band behind for depth; fog fades it toward the sky.
  engine::TerrainStripDesc back = ground;
  // The backdrop starts as a copy of the ground and overrides what differs; its bottom height is
  // kept. The phase of 1.7 stops its hills from lining up with those in front.
  back.profile = Hills(-60.f, 80.f, 3.f, 2.5f, 1.7f);
  for (Vector2& p : back.profile) p.y += 1.5f;
  back.frontX = -14.f;
  back.depth = 6.f;
  // Mixing in 30 percent of the fog colour lowers the contrast even before the fog itself is
  // applied.
  back.lipColor = Color32(Color::Lerp(Hex("#6CC04A"), Hex("#CFEAF7"), 0.3f));
  back.bodyColor = Color32(Color::Lerp(Hex("#4E9A3A"), Hex("#CFEAF7"), 0.3f));
  GameObject* band = GameObject::Create("Backdrop", r);
  band->AddComponent<engine::MeshFilter>(engine::MeshBuilder::TerrainStrip(back));
  band->AddComponent<engine::MeshRenderer>(engine::Material::Lit(Color::white(), "Backdrop"));

  // A vehicle of a few boxes and wedges with dark tyres and light hubs.
  const float groundY = ground.profile[20].y;  // z = 0
  GameObject* car = GameObject::Create("Vehicle", r);
  car->transform()->SetLocalPosition({0.f, groundY + 0.75f, 0.f});
  engine::Transform* c = car->transform();
  Solid("Body", engine::MeshBuilder::Box({1.4f, 0.45f, 2.6f}), Hex("#E53935"), {0.f, 0.1f, 0.f}, c);
  Solid("Bonnet", engine::MeshBuilder::Wedge({1.3f, 0.3f, 0.9f}, 0.25f), Hex("#E53935"), {0.f, 0.45f, 0.75f}, c);
  Solid("Cabin", engine::MeshBuilder::Box({1.2f, 0.5f, 0.9f}), Hex("#FFC107"), {0.f, 0.55f, -0.35f}, c);
  Solid("Head", engine::MeshBuilder::Sphere(0.22f, 10), Hex("#F1C27D"), {0.f, 1.0f, -0.35f}, c);
  for (float z : {-0.9f, 0.9f}) {
    // Tyres are made only at x = 0.8, the side facing the camera.
    GameObject* tyre = Solid("Tyre", engine::MeshBuilder::Cylinder(0.38f, 0.3f, 12), Hex("#263238"),
                             {0.8f, -0.25f, z}, c);
    tyre->transform()->SetLocalRotation(engine::Quaternion::Euler(0.f, 0.f, 90.f));
    // As a child of the tyre the hub inherits its quarter turn. It is 0.34 long against 0.3, so it
    // stands out by 0.02 on each side.
    Solid("Hub", engine::MeshBuilder::Cylinder(0.16f, 0.34f, 8), Hex("#CFD8DC"), {0.f, 0.f, 0.f}, tyre->transform());
  }

  GameObject* coin = Solid("Coin", engine::MeshBuilder::Cylinder(0.35f, 0.08f, 16), Hex("#FFC107"),
                           {0.f, groundY + 2.2f, 4.f}, r);
  coin->transform()->SetLocalRotation(engine::Quaternion::Euler(0.f, 0.f, 90.f));  // the disc faces the camera
  coin->AddComponent<ShowcaseSpin>();
  GameObject* diamond = Solid("Diamond", engine::MeshBuilder::Octahedron(0.4f), Hex("#26C6DA"),
                              {0.f, groundY + 2.4f, 6.f}, r);
  diamond->AddComponent<ShowcaseSpin>()->degreesPerSecond = 60.f;

  // Dust behind the rear wheel.
  GameObject* dust = GameObject::Create("Dust", c);
  dust->transform()->SetLocalPosition({0.6f, -0.55f, -1.3f});
  // The half turn about y aims the plume behind the car, and the pitch of -30 lifts it off the
  // ground.
  dust->transform()->SetLocalRotation(engine::Quaternion::Euler(-30.f, 180.f, 0.f));
  auto* ps = dust->AddComponent<engine::ParticleSystem>();
  ps->main.startLifetime = engine::ParticleRange(0.6f, 1.2f);
  ps->main.startSpeed = engine::ParticleRange(0.8f, 2.0f);
  ps->main.startSize = engine::ParticleRange(0.2f, 0.45f);
  ps->main.startColor = Hex("#A9825A");
  ps->main.startColorAlt = Hex("#C8A27A");
  // A negative factor makes the dust rise slowly instead of falling.
  ps->main.gravityModifier = -0.05f;
  // At 30 particles a second living at most 1.2 seconds, about 36 exist at once, well below this
  // cap.
  ps->main.maxParticles = 200;
  // In world space, particles already emitted stay behind when the car moves.
  ps->main.simulationSpace = engine::ParticleSimulationSpace::World;
  ps->emission.rateOverTime = 30.f;
  ps->shape.angle = 30.f;
  ps->colorOverLifetime.enabled = true;
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.end = 2.f;
}

}  // namespace

void BuildLoadingScene(engine::Scene& /*scene*/) {
  // Holds only its root until the start-up sequence arrives.
  engine::GameObject::Create("Loading");
  BuildTestScene();
  // Menu music, started by play-on-awake when the scene activates.
  auto* music = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>();
  const auto groups = engine::AudioMixer::Load("MusicMixer")->FindMatchingGroups("Master");
  // The mixer may have no matching group; the source then keeps its default output.
  if (!groups.empty()) music->SetOutputAudioMixerGroup(groups.front());
  music->SetClip(engine::AudioClip::Load("music_menu"));
  music->SetLoop(true);
}

}  // namespace crag
