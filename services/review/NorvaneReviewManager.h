#pragma once
// Asks the platform's review service to let the player rate the game without leaving it, in its two steps:
// RequestInAppReview fetches the review information ahead of time, LaunchInAppReview shows the review flow with
// the information fetched last (none once a launch has used it). Offline, both do nothing. The outcome is the
// service's business: nothing is reported back and failures are silent.
//
// RequestAndLaunchInAppReview does both in turn: the launch waits for the request's answer, so the flow that is
// asked for is also shown; a failed request launches nothing. Routines may overlap: each works on the
// information it finds.

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sdk/ReviewService.h"

namespace crag {

class NorvaneReviewManager : public engine::Behaviour {
 public:
  [[nodiscard]] static NorvaneReviewManager* Instance();

  void RequestInAppReview();
  void LaunchInAppReview();
  void RequestAndLaunchInAppReview();

  [[nodiscard]] const std::optional<engine::ReviewInfo>& ReviewInfo() const { return reviewInfo; }
  [[nodiscard]] bool HasClient() const { return reviewClient != nullptr; }

  void Start() override;

 private:
  void CreateReviewClient();
  engine::Routine RequestReviewRoutine();
  engine::Routine LaunchReviewRoutine();
  engine::Routine RequestAndLaunchRoutine();

  static inline engine::Ref<NorvaneReviewManager> instance;
  engine::ReviewService* reviewClient = nullptr;
  std::optional<engine::ReviewInfo> reviewInfo;
};

}  // namespace crag
