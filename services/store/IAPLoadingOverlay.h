#pragma once
// The store's wait overlay while a purchase is open: every image below the overlay but the first (the backdrop)
// pulses in turn, fading and shrinking to 0.75, then growing to 1.25 as it fades back in, one after another across
// each cycle. All on game time.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

namespace crag {

class IAPLoadingOverlay : public engine::Behaviour {
 public:
  void OnEnable() override;

  float _duration = 1.f;  // seconds of one pulse cycle
  engine::Color _color = engine::Color::white();
  std::vector<engine::Ref<engine::Image>> images;  // filled on the first enable, in hierarchy order

 private:
  engine::Routine PulseLoop();
  engine::Routine Pulse(engine::Ref<engine::Image> image, float duration, float delay);
};

}  // namespace crag
