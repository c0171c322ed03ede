// The composite-skill sample: five skill crystals on a pedestal, the driver with its list, buttons for its
// operations and a volley that nests sequences and parallel groups three deep.

#include <memory>

#include "content/samples/SampleLogPanel.h"
#include "content/samples/SampleSceneKit.h"
#include "content/samples/SampleScenes.h"
#include "content/samples/SampleStatusText.h"
#include "content/samples/SkillDescription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/Text.h"
#include "samples/skills/CompositePatternTesScript.h"
#include "samples/skills/LeafSkills.h"
#include "samples/skills/ParallelSkills.h"
#include "samples/skills/SequenceSkills.h"
#include "samples/vehicles/CameraRotate.h"
#include "samples/vehicles/ObjectRotator.h"

namespace crag::samples {
namespace {

using engine::MeshBuilder;
using engine::Vector3;

// Builds a skill group of the given type holding the listed children in order.
template <class Group>
std::shared_ptr<Group> MakeGroup(std::initializer_list<SkillPtr> children) {
  auto group = std::make_shared<Group>();
  // Clearing first guarantees that the group holds only the listed children, whatever its
  // constructor may have put there.
  group->Clear();
  for (const SkillPtr& child : children) group->Add(child);
  return group;
}

// The pedestal with a ring of crystals, one per leaf, each spinning on its own axis. Returns the orbit target.
engine::Transform* BuildCrystals() {
  CreateSolid("Ground", MeshBuilder::Cylinder(9.f, 0.4f, 40), Hex("#6CC04A"), nullptr, {0.f, -0.2f, 0.f});
  CreateSolid("Pedestal", MeshBuilder::Cylinder(2.4f, 0.6f, 24), Hex("#B0A89A"), nullptr, {0.f, 0.3f, 0.f});
  struct Crystal {
    const char* name;
    std::shared_ptr<engine::Mesh> mesh;
    const char* color;
  };
  const Crystal crystals[] = {{"Burn", MeshBuilder::Octahedron(0.55f), "#FF7043"},
                              {"Fireball", MeshBuilder::Sphere(0.5f, 10), "#E53935"},
                              {"Heal", MeshBuilder::Octahedron(0.55f), "#4CAF50"},
                              {"Melee", MeshBuilder::Box({0.7f, 0.7f, 0.7f}), "#90A4AE"},
                              {"Shield", MeshBuilder::Cylinder(0.5f, 0.25f, 8), "#26C6DA"}};
  // The crystals stand 72 degrees apart, starting at 36: 36, 108, 180, 252 and 324. The third, at
  // 180 degrees, lands at z = -1.8, the side on which the camera starts.
  for (int i = 0; i < 5; ++i) {
    const engine::Quaternion around = engine::Quaternion::Euler(0.f, 72.f * static_cast<float>(i) + 36.f, 0.f);
    // Turning about y keeps the height at 1.3 and the distance from the centre at 1.8, inside the
    // pedestal's radius of 2.4.
    const Vector3 at = around * Vector3{0.f, 1.3f, 1.8f};
    engine::GameObject* crystal = CreateSolid(crystals[i].name, crystals[i].mesh, Hex(crystals[i].color), nullptr, at);
    crystal->transform()->SetRotation(engine::Quaternion::Euler(15.f, 0.f, 10.f));
    auto* spin = crystal->AddComponent<ObjectRotator>();
    spin->rotationValues = {0.f, 1.f, 0.f};
    // The speeds run 30, 38, 46, 54, 62, so the crystals do not turn in step.
    spin->rotationSpeed = 30.f + 8.f * static_cast<float>(i);
  }
  // An empty object above the centre gives the camera a point to orbit that is independent of the
  // spinning crystals.
  engine::GameObject* target = engine::GameObject::Create("Orbit Target");
  target->transform()->SetPosition({0.f, 1.1f, 0.f});
  return target->transform();
}

}  // namespace

void BuildSkillsSampleScene(engine::Scene& /*scene*/) {
  // From (0, 4.2, -8.5) the direction (0, -3.1, 8.5) ends at (0, 1.1, 0), the position of the
  // orbit target. Move one and the other has to follow.
  engine::Camera* camera =
      BuildSampleStage({0.f, 4.2f, -8.5f}, engine::Quaternion::LookRotation(Vector3{0.f, -3.1f, 8.5f}.normalized()));
  auto* orbit = camera->gameObject()->AddComponent<CameraRotate>();
  orbit->targetObject = BuildCrystals();
  orbit->averageDistance = 12.f;
  orbit->targetOffset = {-0.3f, 0.6f, 0.f};  // keeps the pedestal between the buttons and the cards

  // The groups are built from the inside out, since each needs its children ready. The result is
  // Parallel [Fireball, Burn, Sequence [Heal, Parallel [Shield, Melee]]].
  auto inner = MakeGroup<ParallelSkills>({std::make_shared<Shield>(), std::make_shared<MeleeAttack>()});
  auto middle = MakeGroup<SequenceSkills>({std::make_shared<Heal>(), inner});
  auto volley = MakeGroup<ParallelSkills>({std::make_shared<Fireball>(), std::make_shared<Burn>(), middle});

  engine::GameObject* driverObject = engine::GameObject::Create("Skills");
  auto* driver = driverObject->AddComponent<CompositePatternTesScript>();
  // The volley must stay at index 1: its button and the status card both reach it by that index.
  driver->skills = {std::make_shared<SequenceSkills>(), volley, std::make_shared<Heal>(), std::make_shared<Shield>(),
                    std::make_shared<MeleeAttack>()};

  SampleCanvas canvas = BuildSampleCanvas("Composite skills", "SPACE uses the current skill again.\nDrag to orbit, scroll to zoom.");
  // The callbacks hold a Ref and test get() before each use, so a driver that no longer exists
  // turns them into no-ops instead of leaving a dangling pointer.
  engine::Ref<CompositePatternTesScript> ref = driver;
  AddActionButton(canvas, "CounterAttackButton", "Counter attack", Hex("#E53935"), [ref] {
    if (auto* d = ref.get()) d->CounterAttack();
  });
  AddActionButton(canvas, "HealButton", "Heal", Hex("#4CAF50"), [ref] {
    if (auto* d = ref.get()) d->Heal();
  });
  AddActionButton(canvas, "ShieldButton", "Shield", Hex("#26C6DA"), [ref] {
    if (auto* d = ref.get()) d->Shield();
  });
  AddActionButton(canvas, "MeleeButton", "Melee attack", Hex("#78909C"), [ref] {
    if (auto* d = ref.get()) d->MeleeAttack();
  });
  AddActionButton(canvas, "VolleyButton", "Volley (parallel)", Hex("#FF7043"), [ref] {
    if (auto* d = ref.get()) d->GetSkill(1)->Use();
  });

  auto* status = driverObject->AddComponent<SampleStatusText>();
  // Runs at each poll of the status component and builds two lines. A driver without a current
  // skill shows "none", and a driver that is gone gives an empty text.
  status->source = [ref] {
    const CompositePatternTesScript* d = ref.get();
    if (!d) return std::string();
    return "Current: " + DescribeSkill(d->currentSkill().get()) + "\nVolley: " + DescribeSkill(d->skills[1].get());
  };
  // Anchor (1, 0) here and (1, 1) for the log card choose the two right-hand corners; the offsets
  // pull the cards 20 units inward, so their signs must change with the anchor.
  status->text = AddInfoCard(canvas, "StatusCard", "Skills", {1.f, 0.f}, {-20.f, 20.f}, {560.f, 118.f});

  auto* logPanel = driverObject->AddComponent<SampleLogPanel>();
  logPanel->text = AddInfoCard(canvas, "LogCard", "Engine log", {1.f, 1.f}, {-20.f, -20.f}, {330.f, 236.f});
  // Reports quiet only when both the outer and the nested parallel group have stopped. The
  // captured shared pointers keep the two groups alive as long as this function, even if the
  // driver's list is replaced.
  logPanel->quiet = [volley, inner] { return !volley->isRunning() && !inner->isRunning(); };
}

}  // namespace crag::samples
