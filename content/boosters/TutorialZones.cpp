#include "content/boosters/RunExtras.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/tutorial/ExitTutorialTrigger.h"
#include "game/tutorial/GasTutorialTrigger.h"
#include "game/tutorial/RotationTutorialTrigger.h"

namespace crag {
namespace {

// A zone standing over the track at `z` (the segment's own coordinates, x toward the camera), tall and deep
// enough that a vehicle flying over still passes through it.
template <class T>
T* Zone(engine::GameObject& level, const char* name, float z, float groundY, float depth = 2.f) {
  engine::GameObject* go = engine::GameObject::Create(name, level.transform());
  go->transform()->SetLocalPosition({0.f, groundY + 4.f, z});
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->SetSize({8.f, 10.f, depth});
  box->SetIsTrigger(true);
  return go->AddComponent<T>();
}

}  // namespace

void AddTutorialZones(engine::GameObject& tutorialLevelRoot) {
  // The tutorial segment: a flat start, a small hill, a climb to a plateau, a kicker whose lip at z = 148 throws
  // the vehicle into the air, a descent and a long flat to the end at z = 320. The lean lesson waits just past
  // the lip, so it starts while the vehicle flies.
  // The gas lesson covers the spot the run starts on, so it begins with the run.
  auto* gas = Zone<GasTutorialTrigger>(tutorialLevelRoot, "GasLesson", 5.f, 0.f, 6.f);
  gas->gasButtonEnableDelay = 1.f;

  auto* lean = Zone<RotationTutorialTrigger>(tutorialLevelRoot, "LeanLesson", 151.f, 6.5f);
  lean->gasDelay = 0.3f;
  lean->gasButtonEnableDelay = 0.6f;
  lean->brakeRotationDelay = 0.6f;
  lean->tutorialExitDelay = 0.8f;

  Zone<ExitTutorialTrigger>(tutorialLevelRoot, "TutorialExit", 262.f, 1.f);
}

}  // namespace crag
