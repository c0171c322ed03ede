#pragma once
// Something the vehicle collects by driving through it. The vehicle's pickup trigger asks each object it touches
// for an Interactable<carController> and hands itself over; the pickup does the rest (flight, sound, credit).
//
// Header-only, so the vehicle can look pickups up without linking the pickups module.

#include "engine/core/Behaviour.h"

namespace crag {

template <class T>
class Interactable : public engine::Behaviour {
 public:
  Interactable() = default;
  Interactable(const Interactable& other) = default;
  ~Interactable() override = default;

  virtual void OnInteract(T* interacter) = 0;
};

}  // namespace crag
