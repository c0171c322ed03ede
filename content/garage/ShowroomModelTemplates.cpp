/*
 * Registers one template builder per vehicle blueprint; when such a template is built, BuildModel
 * assembles the model under the given root. It measures the rest height from the wheels, mirrors
 * the vehicle template's active pieces under a "Meshes" child, adds the spot, and then wires the
 * animator and the board. OnModelCarScript ties the parts together: it holds the mesh parent, one
 * renderer, the spot and the animator, and is passed on to the board builder. The rest height is
 * used twice, for placing the meshes and in the hop's curve, and the two must agree.
 */
#include "content/garage/ShowroomModelTemplates.h"

#include <algorithm>
#include <memory>

#include "content/garage/ShowroomModelBoard.h"
#include "content/vehicles/VehicleTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "menus/garage/GarageObjectHelper.h"
#include "menus/garage/OnModelCarScript.h"

namespace crag {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Turned so the vehicle drives toward screen right (+x) with its front a little toward the camera.
constexpr float ModelYaw = 118.f;
// The pool takes the full radius and the beam 0.8 of it, 2.72, so the beam rises from inside the
// pool's edge.
constexpr float SpotRadius = 3.4f;
constexpr float BeamHeight = 9.f;
constexpr std::string_view OnSelectedTrigger = "OnSelected";

// BuildModel calls this once per model, so a model's meshes share one material while other models
// have their own. The animated property names come from GarageObjectHelper's constants and must
// stay the same on both sides.
std::shared_ptr<engine::Material> GarageMaterial() {
  auto material = engine::Material::Lit(engine::Color::white(), "Garage Vehicle");
  material->brightnessProperty = std::string(GarageObjectHelper::GarageLightAmount);
  material->brightnessMin = 0.62f;  // the models beside the spot stand in the room's half light
  material->brightnessMax = 1.12f;
  material->highlightProperty = std::string(GarageObjectHelper::ShineCurve);
  material->highlightStrength = 0.45f;
  return material;
}

// Copies the drawn pieces of the vehicle's hierarchy (keeping every local transform) under `to`; the first
// renderer made is returned through `first`.
void MirrorMeshes(const Transform& from, Transform* to, const std::shared_ptr<engine::Material>& material,
                  engine::MeshRenderer*& first) {
  // The walk begins at the children, so a mesh on `from` itself is not copied.
  for (int i = 0; i < from.childCount(); ++i) {
    const Transform* child = from.GetChild(i);
    const GameObject* source = child->gameObject();
    // An inactive child is left out with its whole subtree, even where its descendants are active
    // themselves.
    if (!source->activeSelf()) continue;
    GameObject* copy = engine::World::Current().CreateGameObject(source->name(), to);
    copy->transform()->SetLocalPosition(child->localPosition());
    copy->transform()->SetLocalRotation(child->localRotation());
    copy->transform()->SetLocalScale(child->localScale());
    const auto* filter = source->GetComponent<engine::MeshFilter>();
    // A node that draws nothing still keeps its bare copy, because its children's local transforms
    // are relative to it.
    if (filter && filter->sharedMesh() && source->GetComponent<engine::MeshRenderer>()) {
      copy->AddComponent<engine::MeshFilter>(filter->sharedMesh());
      auto* renderer = copy->AddComponent<engine::MeshRenderer>(material);
      // A parent is handled before its children, so this is the first drawn piece in depth-first
      // order; it stays null when nothing is drawn.
      if (!first) first = renderer;
    }
    MirrorMeshes(*child, copy->transform(), material, first);
  }
}

// How far the lowest tyre reaches below the vehicle's root.
float LowestPoint(const VehicleBlueprint& blueprint) {
  // Starting from 0 keeps the result at or below the root: a wheel at y 0.1 with radius 0.4 gives
  // -0.3, and a vehicle without wheels gives 0.
  float lowest = 0.f;
  for (const WheelSpec& wheel : blueprint.wheels) lowest = std::min(lowest, wheel.position.y - wheel.radius);
  return lowest;
}

void Spot(GameObject& root, OnModelCarScript& model) {
  GameObject* spot = engine::World::Current().CreateGameObject("Spot", root.transform());
  spot->transform()->SetLocalPosition({0.f, 0.02f, 0.f});
  GameObject* pool = engine::World::Current().CreateGameObject("Pool", spot->transform());
  pool->AddComponent<engine::MeshFilter>(engine::MeshBuilder::Cylinder(SpotRadius, 0.02f, 48));
  auto poolLook = engine::Material::Unlit(engine::Color(1.f, 0.96f, 0.82f, 0.55f), "Spot Pool");
  poolLook->transparent = true;
  poolLook->fog = false;
  pool->AddComponent<engine::MeshRenderer>(poolLook);
  GameObject* beam = engine::World::Current().CreateGameObject("Beam", spot->transform());
  // Raised by half its height, 4.5, so the lower end of the beam meets the pool.
  beam->transform()->SetLocalPosition({0.f, BeamHeight * 0.5f, 0.f});
  beam->AddComponent<engine::MeshFilter>(engine::MeshBuilder::Cylinder(SpotRadius * 0.8f, BeamHeight, 48));
  auto beamLook = engine::Material::Unlit(engine::Color(1.f, 0.97f, 0.86f, 0.10f), "Spot Beam");
  beamLook->transparent = true;
  beamLook->doubleSided = true;
  beamLook->fog = false;
  beamLook->renderQueue = 1;
  beam->AddComponent<engine::MeshRenderer>(beamLook);
  // The spot starts hidden; pool and beam both hang under it, so switching this one object shows
  // or hides the two together.
  spot->SetActive(false);
  model.carSpot = spot;
}

// "OnSelected": the model hops once on its spot.
std::shared_ptr<engine::AnimatorController> SelectedHop(float restHeight) {
  auto hop = std::make_shared<engine::AnimationClip>();
  hop->name = "Selected";
  engine::ClipCurve lift;
  lift.path = "Meshes";
  lift.type = "Transform";
  lift.property = "localPosition.y";
  // The keys are absolute heights, not offsets: with a rest height of 0.3 the meshes go from 0.3
  // to 0.75 at time 0.16 and back to 0.3 at 0.4. Without the rest height in each key the wheels
  // would sink into the floor.
  lift.curve = engine::AnimationCurve({{0.f, restHeight}, {0.16f, restHeight + 0.45f}, {0.4f, restHeight}});
  hop->curves.push_back(std::move(lift));
  hop->Finish();
  auto states = std::make_shared<engine::AnimatorController>();
  states->name = "GarageModel";
  states->AddParameter(OnSelectedTrigger, engine::AnimatorParameterType::Trigger);
  const int idle = states->AddState("Idle");
  const int selected = states->AddState("Selected", hop);
  states->AddTransition(idle, selected).When(OnSelectedTrigger, engine::ConditionMode::If);
  // A trigger raised during a hop starts the hop again from the floor.
  states->AddTransition(selected, selected).When(OnSelectedTrigger, engine::ConditionMode::If);
  // Exit time 1 lets the clip run to its end, where the meshes are back at rest height, before the
  // clipless idle state takes over.
  states->AddTransition(selected, idle).WithExitTime(1.f);
  return states;
}

void BuildModel(GameObject& root, const VehicleBlueprint& blueprint) {
  root.transform()->SetLocalEulerAngles({0.f, ModelYaw, 0.f});
  auto* model = root.AddComponent<OnModelCarScript>();
  const float restHeight = -LowestPoint(blueprint);
  // Only this child is raised and moved by the hop, so the root stays on the floor line and the
  // spot stays still. Its name must match the path in SelectedHop.
  GameObject* meshes = engine::World::Current().CreateGameObject("Meshes", root.transform());
  meshes->transform()->SetLocalPosition({0.f, restHeight, 0.f});
  model->meshParent = meshes;
  engine::MeshRenderer* first = nullptr;
  // Without the vehicle's template the model is still completed, but it has no meshes and its
  // garageMatRenderer is null.
  if (const GameObject* vehicle = engine::AssetDatabase::GetTemplate(blueprint.templateName)) {
    MirrorMeshes(*vehicle->transform(), meshes->transform(), GarageMaterial(), first);
  }
  model->garageMatRenderer = first;
  Spot(root, *model);
  auto* animator = root.AddComponent<engine::Animator>();
  animator->SetController(SelectedHop(restHeight));
  model->carAnimator = animator;
  BuildShowroomModelBoard(root, *model, blueprint);
}

}  // namespace

std::string ShowroomModelTemplateName(std::string_view vehicleTemplate) {
  const std::size_t cut = vehicleTemplate.find('_');
  // Cuts after the first underscore only, so "Vehicle_Big_Jeep" would keep "Big_Jeep"; a name with
  // no underscore is used whole.
  const std::string_view vehicle = cut == std::string_view::npos ? vehicleTemplate : vehicleTemplate.substr(cut + 1);
  return std::string(ShowroomModelPrefix) + std::string(vehicle);
}

void RegisterShowroomModelTemplates() {
  // The game scene registers (and completes) the vehicles first; registering them again would drop that.
  if (!engine::AssetDatabase::HasTemplate(DefaultVehicleTemplate)) RegisterVehicleTemplates();
  for (const VehicleBlueprint& blueprint : VehicleBlueprints()) {
    const std::string name = ShowroomModelTemplateName(blueprint.templateName);
    if (engine::AssetDatabase::HasTemplate(name)) continue;
    // The blueprint is captured by value, so the builder does not depend on the list's element
    // after this loop.
    engine::AssetDatabase::RegisterTemplate(name, [blueprint](GameObject& root) { BuildModel(root, blueprint); });
  }
}

}  // namespace crag
