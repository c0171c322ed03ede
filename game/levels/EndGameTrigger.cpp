#include "game/levels/EndGameTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/flow/CragController.h"

namespace crag {

void EndGameTrigger::OnTriggerEnter(engine::Collider* other) {
  // Trigger callbacks reach disabled behaviours too; disabled means this segment has already advanced.
  if (!enabled() || !other || !other->CompareTag(SensorTag)) return;
  SetEnabled(false);
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  if (CragController* hub = CragController::Instance()) hub->NextLevel();
}

}  // namespace crag
