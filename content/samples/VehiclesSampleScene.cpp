// The strategy sample's scene: a field seen from above, the vehicle with a kinematic body (the velocity its
// strategies set can then never carry it off the point it arrived at), coins, diamonds and boosters to drive
// through, and the two counters.

#include <memory>

#include "content/samples/SampleLogPanel.h"
#include "content/samples/SampleSceneKit.h"
#include "content/samples/SampleScenes.h"
#include "content/samples/VehicleModels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "samples/vehicles/ObjectRotator.h"
#include "samples/vehicles/SamplePickups.h"
#include "samples/vehicles/Vehicle.h"

namespace crag::samples {
namespace {

using engine::MeshBuilder;
using engine::Vector3;

// Builds the drivable ground and the scenery. Only the ground is given a collider here.
void BuildField() {
  // One unit thick and centred at y = -0.5, the ground has its top face at y = 0. It reaches from
  // z = -16 to 24.
  engine::GameObject* ground = CreateSolid("Ground", MeshBuilder::Box({40.f, 1.f, 40.f}), Hex("#5DA843"), nullptr,
                                           {0.f, -0.5f, 4.f});
  // Repeats the mesh size, so a change to one has to be made to the other.
  ground->AddComponent<engine::BoxCollider>()->SetSize({40.f, 1.f, 40.f});
  // A few rocks and bushes so distance and motion read.
  struct Prop {
    Vector3 at;
    float size;
    const char* color;
  };
  const Prop props[] = {{{-9.f, 0.4f, 10.f}, 0.8f, "#8D6E63"}, {{8.f, 0.5f, 13.f}, 1.0f, "#558B2F"},
                        {{11.f, 0.4f, -1.f}, 0.7f, "#8D6E63"}, {{-12.f, 0.5f, 1.f}, 1.1f, "#558B2F"},
                        {{3.f, 0.4f, 17.f}, 0.9f, "#33691E"}};
  for (const Prop& prop : props) {
    CreateSolid("Prop", MeshBuilder::Octahedron(prop.size), Hex(prop.color), nullptr, prop.at);
  }
  const Vector3 trees[] = {{-14.f, 0.f, 16.f}, {-10.f, 0.f, 20.f}, {13.f, 0.f, 18.f}, {16.f, 0.f, 9.f},
                           {-16.f, 0.f, 8.f}, {9.f, 0.f, 22.f}, {-4.f, 0.f, 22.f}};
  for (const Vector3& at : trees) {
    // The trunk is 1.4 high and centred at 0.7, so it stands on the ground; the y in the table is
    // not used.
    engine::GameObject* trunk = CreateSolid("Tree", MeshBuilder::Cylinder(0.25f, 1.4f, 8), Hex("#6D4C41"), nullptr,
                                            {at.x, 0.7f, at.z});
    // The crown is a child of the trunk, so its offset is local: 0.7 + 1.6 puts its centre at
    // height 2.3, and its lower tip reaches into the trunk.
    CreateSolid("Crown", MeshBuilder::Octahedron(1.3f), Hex("#2E7D32"), trunk->transform(), {0.f, 1.6f, 0.f});
  }
  // A dirt track across the field.
  CreateSolid("Track", MeshBuilder::Box({1.6f, 0.02f, 30.f}), Hex("#C49A6C"), nullptr, {-1.5f, 0.01f, 8.f});
}

// Creates a pickup of the given component type with a trigger volume, a slow spin and a hidden
// burst.
template <class Pickup>
void AddPickup(const char* name, std::shared_ptr<engine::Mesh> mesh, const char* color, Vector3 at) {
  engine::GameObject* object = CreateSolid(name, std::move(mesh), Hex(color), nullptr, at);
  auto* trigger = object->AddComponent<engine::BoxCollider>();
  // As a trigger the box reports overlaps without blocking, so the vehicle can drive through.
  trigger->SetIsTrigger(true);
  // The volume is larger than the visible mesh and reaches the ground: a coin at height 0.6 covers
  // -0.4 to 1.6.
  trigger->SetSize({1.2f, 2.f, 1.2f});
  auto* spin = object->AddComponent<ObjectRotator>();
  spin->rotationValues = {0.f, 1.f, 0.f};
  spin->rotationSpeed = 12.f;
  auto* pickup = object->AddComponent<Pickup>();
  engine::GameObject* burst = CreateSolid("Burst", MeshBuilder::Octahedron(0.25f), Hex("#FFF59D"), object->transform(),
                                          {0.f, 1.3f, 0.f});
  // The burst starts inactive and stays unseen until it is activated through the pickup's particle
  // reference.
  burst->SetActive(false);
  pickup->particle = burst;
}

// Adds one row to the counter card and returns only the number's text, so the owner can rewrite
// the value while the label stays fixed.
engine::Text* Counter(engine::Transform* card, const char* label, const char* color, float y) {
  engine::Text* name = engine::UIFactory::CreateText(std::string(label) + "Label", card, label, 20, Hex(color),
                                                     engine::TextAnchor::MiddleLeft, {140.f, 36.f});
  name->SetFontStyle(engine::FontStyle::Bold);
  name->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-30.f, y});
  // The label is aligned left and the number right, so further digits grow inward from the card's
  // right side.
  engine::Text* value = engine::UIFactory::CreateText(std::string(label) + "Count", card, "0", 30, engine::Color::white(),
                                                      engine::TextAnchor::MiddleRight, {90.f, 40.f});
  value->SetFontStyle(engine::FontStyle::Bold);
  value->GetComponent<engine::RectTransform>()->SetAnchoredPosition({55.f, y});
  return value;
}

}  // namespace

void BuildVehiclesSampleScene(engine::Scene& /*scene*/) {
  // The view direction (0, -10, 17) from (0, 10, -12) meets the ground at (0, 0, 5), between the
  // vehicle's start and the farther pickups.
  BuildSampleStage({0.f, 10.f, -12.f}, engine::Quaternion::LookRotation(Vector3{0.f, -10.f, 17.f}.normalized()));
  // The templates go in before the Vehicle component exists, so the model names can be resolved
  // from its first moment.
  RegisterVehicleModels();
  BuildField();

  AddPickup<SampleCoin>("Coin", MeshBuilder::Cylinder(0.5f, 0.12f, 20), "#FFC107", {-4.f, 0.6f, 6.f});
  AddPickup<SampleCoin>("Coin", MeshBuilder::Cylinder(0.5f, 0.12f, 20), "#FFC107", {4.f, 0.6f, 9.f});
  AddPickup<SampleDiamond>("Diamond", MeshBuilder::Octahedron(0.55f), "#26C6DA", {0.f, 0.8f, 12.f});
  AddPickup<SampleDiamond>("Diamond", MeshBuilder::Octahedron(0.55f), "#26C6DA", {-7.f, 0.8f, 14.f});
  AddPickup<Booster>("Booster", MeshBuilder::Wedge({0.9f, 0.6f, 1.1f}, 0.5f), "#4CAF50", {6.f, 0.4f, 3.f});

  SampleCanvas canvas =
      BuildSampleCanvas("Strategy vehicle", "Click the ground to drive there.\n1 car, 2 drone, 3 hovercraft, 4 ship.");
  engine::Text* counters = AddInfoCard(canvas, "CounterCard", "", {1.f, 1.f}, {-20.f, -20.f}, {240.f, 110.f});
  // The card was made with an empty heading and its own text is left unused; the text serves to
  // find its parent, to which the two counter rows are attached. This relies on AddInfoCard
  // placing the text directly under the card.
  engine::Transform* card = counters->transform()->parent();

  engine::GameObject* vehicleObject = engine::GameObject::Create("Vehicle");
  vehicleObject->transform()->SetPosition({0.f, 0.f, 0.f});
  auto* body = vehicleObject->AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  // The collider sits on the root and not on a model, so one box serves whichever model is shown.
  // Its 1.4 by 2.4 footprint is close to the car body's 1.3 by 2.3.
  vehicleObject->AddComponent<engine::BoxCollider>()->SetSize({1.4f, 1.2f, 2.4f});
  auto* vehicle = vehicleObject->AddComponent<Vehicle>();
  // The two rows lie above and below the middle of the 110 high card, at 22 and -24.
  vehicle->coinText = Counter(card, "COINS", "#FFC107", 22.f);
  vehicle->diamondText = Counter(card, "DIAMONDS", "#26C6DA", -24.f);

  // The button's callback may outlive the vehicle, so it holds a Ref and checks it on each click.
  engine::Ref<Vehicle> ref = vehicle;
  AddActionButton(canvas, "ResetButton", "Reset counters", Hex("#78909C"), [ref] {
    if (Vehicle* v = ref.get()) v->ResetCounters();
  });
  auto* logPanel = vehicleObject->AddComponent<SampleLogPanel>();
  // The log goes to the bottom right because the counters already take the top right corner.
  logPanel->text = AddInfoCard(canvas, "LogCard", "Engine log", {1.f, 0.f}, {-20.f, 20.f}, {330.f, 200.f});
}

}  // namespace crag::samples
