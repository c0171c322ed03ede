#pragma once
// The start-up step that holds the game until the player has accepted the privacy policy. The acceptance is
// remembered in the settings store ("privacy_policy_accepted"), so later starts pass at once.
//
// Unlike the steps that wait on the network or an SDK, this one waits for the player: being offline or slow
// must not pass it, so the loading controller neither times it out nor skips it offline (WaitsForPlayer). If
// the screen is gone (never wired, or destroyed while waiting) nothing could ever accept: rather than hold
// start-up forever the step reports one error and finishes without storing an acceptance, so the gate comes
// back at the next start.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/loading/ISequenceOrder.h"

namespace crag {

class PrivacyPolicyLoader : public engine::Behaviour, public ISequenceOrder {
 public:
  static constexpr std::string_view AcceptedKey = "privacy_policy_accepted";

  void Run() override;
  [[nodiscard]] bool IsFinished() override;
  void SetIsFinished(bool value) { finished = value; }
  // The step waits for the player, not for a service: no time-out, no offline pass.
  [[nodiscard]] bool WaitsForPlayer() const override { return true; }
  // The screen is up and waiting for the accept button.
  [[nodiscard]] bool IsWaiting() const;

  engine::Ref<engine::GameObject> privacyPolicyScreen;

 private:
  void GiveUpWithoutScreen();

  bool finished = false;
};

}  // namespace crag
