#pragma once
// The platform's in-app review service, as a local stand-in. Two steps, as on the phones: RequestReviewFlow
// fetches a piece of review information, LaunchReviewFlow shows the review sheet with it. The sheet is a small
// card in the window with five stars and "Not now"; the launch completes once the player dismisses it (or, with
// no one to dismiss it, sheetSeconds of real time later, and at once in headless runs). A launch without review
// information completes at once without a sheet, as the platform does. Test controls: failNext (the next
// request or launch reports an error), neverComplete (calls never answer), delaySeconds.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/sdk/SdkCallbacks.h"
#include "engine/sdk/SdkTask.h"

namespace engine {

class ReviewSheet;
class World;

// What a successful request hands out: one token per request.
struct ReviewInfo {
  std::uint32_t token = 0;
  friend bool operator==(ReviewInfo, ReviewInfo) = default;
};

class ReviewService final : public WorldSystem {
 public:
  explicit ReviewService(World& world) : callbacks_(world) {}
  [[nodiscard]] static ReviewService& Current();

  [[nodiscard]] SdkTask<ReviewInfo> RequestReviewFlow();
  // `info` may be null.
  [[nodiscard]] SdkVoidTask LaunchReviewFlow(const ReviewInfo* info);

  // What the service saw: the requests made and, per launch, the information it was given.
  [[nodiscard]] int RequestCalls() const { return requestCalls_; }
  [[nodiscard]] const std::vector<std::optional<ReviewInfo>>& Launches() const { return launches_; }
  [[nodiscard]] ReviewSheet* CurrentSheet() const;
  // The stars the player gave on the last sheet; 0 for "Not now" or a sheet that closed by itself.
  [[nodiscard]] int LastRating() const { return lastRating_; }

  float sheetSeconds = 8.f;
  [[nodiscard]] SdkTestControls& testControls() { return callbacks_.controls(); }

  // Called by the sheet when it goes.
  void SheetClosed(int stars);

 private:
  std::uint32_t nextToken_ = 1;
  int requestCalls_ = 0;
  int lastRating_ = 0;
  std::vector<std::optional<ReviewInfo>> launches_;
  Ref<ReviewSheet> sheet_;
  SdkVoidTask sheetTask_;
  SdkCallbacks callbacks_;
};

}  // namespace engine
