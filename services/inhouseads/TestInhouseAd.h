#pragma once
// The cross-promotion driver: starts the service beside it with the configured list server, keeps the icon
// button up to date once a second, and offers the two button actions.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "services/inhouseads/AdPanel.h"

namespace crag {

class InHouseAdService;

class TestInhouseAd : public engine::Behaviour {
 public:
  void Start() override;
  void CheckInHouseAd();
  void InHouseaAdClick();

  engine::Ref<engine::GameObject> adButton;  // its first child carries the icon image
  engine::Ref<AdPanel> adPanel;

 private:
  engine::Routine RefreshAdButton();

  InHouseAdService* adService = nullptr;
};

}  // namespace crag
