#pragma once
// Sits on the loading bar. The bar's fill animation calls LoadingAnimationFinished when it ends, which finishes
// the loading controller's own start-up step.

#include "engine/core/Behaviour.h"

namespace crag {

class LoadingOnFillScript : public engine::Behaviour {
 public:
  void LoadingAnimationFinished();
};

}  // namespace crag
