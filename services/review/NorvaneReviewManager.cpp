/*
 * Runs the two review steps as routines that share one stored piece of review information: a
 * request fills it, a launch passes it on and clears it. The public calls check the connection
 * once, before their routine starts. The service client is taken in Start, or earlier by a routine
 * that finds it missing.
 */
#include "services/review/NorvaneReviewManager.h"

#include "engine/app/DeviceOnline.h"
#include "engine/core/FindCached.h"

namespace crag {

NorvaneReviewManager* NorvaneReviewManager::Instance() { return engine::FindCached(instance); }

void NorvaneReviewManager::Start() { CreateReviewClient(); }

void NorvaneReviewManager::CreateReviewClient() { reviewClient = &engine::ReviewService::Current(); }

void NorvaneReviewManager::RequestInAppReview() {
  if (engine::DeviceOnline()) StartRoutine(RequestReviewRoutine());
}

void NorvaneReviewManager::LaunchInAppReview() {
  if (engine::DeviceOnline()) StartRoutine(LaunchReviewRoutine());
}

void NorvaneReviewManager::RequestAndLaunchInAppReview() {
  if (engine::DeviceOnline()) StartRoutine(RequestAndLaunchRoutine());
}

engine::Routine NorvaneReviewManager::RequestReviewRoutine() {
  if (!reviewClient) CreateReviewClient();  // asked before its first frame
  const engine::SdkTask<engine::ReviewInfo> request = reviewClient->RequestReviewFlow();
  co_await request;
  // A failed request leaves the information from an earlier one in place.
  if (request.IsCompletedSuccessfully()) reviewInfo = request.Result();
  co_await engine::NextFrame{};
}

engine::Routine NorvaneReviewManager::LaunchReviewRoutine() {
  if (!reviewClient) CreateReviewClient();
  // The service gets a pointer into reviewInfo, or null when nothing was fetched, so the reset has
  // to wait until the flow has ended. It then happens on failure too.
  const engine::SdkVoidTask launch = reviewClient->LaunchReviewFlow(reviewInfo ? &*reviewInfo : nullptr);
  co_await launch;
  reviewInfo.reset();
  if (!launch.IsFaulted()) co_await engine::NextFrame{};
}

engine::Routine NorvaneReviewManager::RequestAndLaunchRoutine() {
  if (!reviewClient) CreateReviewClient();
  const engine::SdkTask<engine::ReviewInfo> request = reviewClient->RequestReviewFlow();
  co_await request;
  if (!request.IsCompletedSuccessfully()) co_return;  // an older piece of information is left for a later launch
  reviewInfo = request.Result();
  co_await engine::NextFrame{};
  co_await LaunchReviewRoutine();
}

}  // namespace crag
