#pragma once
// Ends the run of a vehicle that has left the world: once it is more than `fallMargin` below the lowest solid
// surface of the live level segments (or, with no segment built at all, below the height it started the run
// at), nothing can ever catch it again, so the run fails with DriverDown at once instead of tumbling on, and
// earning bonuses, until the fuel runs out.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

namespace crag {

class OutOfWorldCheck : public engine::Behaviour {
 public:
  // ---- designer values ----
  float fallMargin = 8.f;
  engine::Ref<engine::Rigidbody> body;  // none: the object's transform is checked

  // The height below which the vehicle has left the world.
  [[nodiscard]] float FloorY() const;

  void OnEnable() override;
  void FixedUpdate() override;

 private:
  [[nodiscard]] float Height() const;

  float startY = 0.f;
};

}  // namespace crag
