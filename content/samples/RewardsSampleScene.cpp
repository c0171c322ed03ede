// The reward prototype's scene: a chest among the five single rewards, the manager with its list, a button per
// action, and the engine log card that shows what each give wrote.

#include <memory>

#include "content/samples/SampleLogPanel.h"
#include "content/samples/SampleSceneKit.h"
#include "content/samples/SampleStatusText.h"
#include "content/samples/SampleScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/Text.h"
#include "samples/rewards/RewardChest.h"
#include "samples/rewards/RewardManager.h"
#include "samples/rewards/SingleRewards.h"
#include "samples/vehicles/ObjectRotator.h"

namespace crag::samples {
namespace {

using engine::MeshBuilder;
using engine::Vector3;

// A chest on a plinth with the single rewards floating in an arc behind it.
void BuildTreasury() {
  CreateSolid("Ground", MeshBuilder::Cylinder(10.f, 0.4f, 40), Hex("#6CC04A"), nullptr, {0.f, -0.2f, 0.f});
  engine::GameObject* chest = CreateSolid("Chest", MeshBuilder::Box({1.8f, 1.f, 1.1f}), Hex("#8D5A2B"), nullptr,
                                          {0.f, 0.5f, 0.f});
  // The lid, band and lock are children of the chest, so their positions count from its centre.
  // The lid's underside is at 0.72 - 0.225 = 0.495, just inside the chest's top at 0.5, which
  // leaves no gap.
  CreateSolid("Lid", MeshBuilder::Wedge({1.9f, 0.45f, 1.2f}, 0.2f), Hex("#A86B34"), chest->transform(), {0.f, 0.72f, 0.f});
  // The band is 0.04 wider and deeper than the chest, so it stands out by 0.02 on each side. Equal
  // sizes would put the faces in the same plane and make them flicker.
  CreateSolid("Band", MeshBuilder::Box({1.84f, 0.16f, 1.14f}), Hex("#FFC107"), chest->transform(), {0.f, 0.25f, 0.f});
  // The lock is on the -z side, which faces the camera. It reaches from -0.54 to -0.62, past the
  // band's front at -0.57.
  CreateSolid("Lock", MeshBuilder::Box({0.26f, 0.3f, 0.08f}), Hex("#FFD54F"), chest->transform(), {0.f, 0.3f, -0.58f});

  struct Prize {
    const char* name;
    std::shared_ptr<engine::Mesh> mesh;
    const char* color;
  };
  const Prize prizes[] = {{"Coin", MeshBuilder::Cylinder(0.42f, 0.1f, 20), "#FFC107"},
                          {"Diamond", MeshBuilder::Octahedron(0.45f), "#26C6DA"},
                          {"Fuel", MeshBuilder::Box({0.55f, 0.7f, 0.3f}), "#E53935"},
                          {"Speed", MeshBuilder::Wedge({0.5f, 0.5f, 0.9f}, 0.35f), "#7E57C2"},
                          {"Time", MeshBuilder::Cylinder(0.4f, 0.14f, 12), "#ECEFF1"}};
  // The bound has to match the number of prizes in the table. The angles run -50, -28, -6, 16 and
  // 38 degrees around the chest at a radius of 2.6, and odd entries float 0.3 higher, at 2.05
  // instead of 1.75.
  for (int i = 0; i < 5; ++i) {
    const float angle = -50.f + 22.f * static_cast<float>(i);
    const Vector3 at = engine::Quaternion::Euler(0.f, angle, 0.f) * Vector3{0.f, 1.75f + 0.3f * static_cast<float>(i % 2), 2.6f};
    engine::GameObject* prize = CreateSolid(prizes[i].name, prizes[i].mesh, Hex(prizes[i].color), nullptr, at);
    // The quarter turn about x brings the object's own z axis to the vertical. That is why the
    // rotator below is given z, where the unturned shapes of the pool sample use y.
    prize->transform()->SetRotation(engine::Quaternion::Euler(90.f, 0.f, 0.f));
    auto* spin = prize->AddComponent<ObjectRotator>();
    spin->rotationValues = {0.f, 0.f, 1.f};
    spin->rotationSpeed = 45.f;
  }
}

}  // namespace

void BuildRewardsSampleScene(engine::Scene& /*scene*/) {
  // Falling 2.3 and moving 0.8 sideways over 8 units forward, the view from (-1.3, 3.6, -8) passes
  // through (-0.5, 1.3, 0), just above the chest's top.
  BuildSampleStage({-1.3f, 3.6f, -8.f}, engine::Quaternion::LookRotation(Vector3{0.8f, -2.3f, 8.f}.normalized()));
  BuildTreasury();

  engine::GameObject* managerObject = engine::GameObject::Create("Rewards");
  // The designer's list: one chest and one reward of each single kind, in no particular order.
  auto* manager = managerObject->AddComponent<RewardManager>(std::vector<RewardPtr>{
      std::make_shared<RewardCoin>(), std::make_shared<RewardChest>(), std::make_shared<RewardDiamond>(),
      std::make_shared<RewardFuel>(), std::make_shared<RewardSpeed>(), std::make_shared<RewardTime>()});

  SampleCanvas canvas = BuildSampleCanvas("Rewards", "SPACE gives the current reward again.");
  // The buttons and the status source share this Ref. Each checks it when it runs, so none of them
  // uses a manager that no longer exists.
  engine::Ref<RewardManager> ref = manager;
  struct Action {
    const char* name;
    const char* label;
    const char* color;
    void (RewardManager::*run)();
  };
  const Action actions[] = {{"CoinButton", "Coin", "#FFB300", &RewardManager::Coin},
                            {"DiamondButton", "Diamond", "#26C6DA", &RewardManager::Diamond},
                            {"SpeedButton", "Speed", "#7E57C2", &RewardManager::Speed},
                            {"TimeButton", "Time", "#78909C", &RewardManager::Time},
                            {"Chest1Button", "Chest 1", "#8D5A2B", &RewardManager::Chest1},
                            {"Chest2Button", "Chest 2", "#A86B34", &RewardManager::Chest2}};
  for (const Action& action : actions) {
    // Copies the method pointer out of the local table, which is gone by the time a button is
    // pressed.
    AddActionButton(canvas, action.name, action.label, Hex(action.color), [ref, run = action.run] {
      if (RewardManager* m = ref.get()) (m->*run)();
    });
  }
  auto* status = managerObject->AddComponent<SampleStatusText>();
  status->source = [ref] {
    const RewardManager* m = ref.get();
    // A missing manager and a manager without a current reward both end up as null here, so both
    // give the text "none".
    const IReward* current = m ? m->CurrentReward().get() : nullptr;
    if (!current) return std::string("Current reward: none");
    std::string text = "Current reward: " + std::string(current->ClassName());
    // Only a chest has a child count to report, so the cast picks it out; for a single reward it
    // gives null and the text stays at the class name.
    if (const auto* chest = dynamic_cast<const RewardChest*>(current)) {
      text += " with " + std::to_string(chest->ChildCount()) + " rewards";
    }
    return text + "\nSPACE gives it again.";
  };
  status->text = AddInfoCard(canvas, "StatusCard", "Rewards", {1.f, 0.f}, {-20.f, 20.f}, {430.f, 96.f});
  // The panel's quiet test is left empty, so it reads its capture in each frame. That fits this
  // scene, where the actions run from button clicks and not on workers.
  auto* logPanel = managerObject->AddComponent<SampleLogPanel>();
  logPanel->text = AddInfoCard(canvas, "LogCard", "Engine log", {1.f, 1.f}, {-20.f, -20.f}, {300.f, 200.f});
}

}  // namespace crag::samples
