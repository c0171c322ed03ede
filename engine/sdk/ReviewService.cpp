/*
 * Answers review requests with numbered tokens and runs at most one review sheet at a time. A
 * launch that shows a sheet parks its task in sheetTask_ until SheetClosed completes it; other
 * launches are answered through callbacks_ without a sheet.
 */
#include "engine/sdk/ReviewService.h"

#include <string>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sdk/ReviewSheet.h"

namespace engine {

ReviewService& ReviewService::Current() { return World::Current().System<ReviewService>(); }

ReviewSheet* ReviewService::CurrentSheet() const { return sheet_.get(); }

SdkTask<ReviewInfo> ReviewService::RequestReviewFlow() {
  ++requestCalls_;
  SdkTask<ReviewInfo> task = SdkTask<ReviewInfo>::MakePending();
  // Failure is settled at the call, not when the answer arrives. A failed request still uses up a
  // token, so after one failure the next request gets 2.
  const bool fail = callbacks_.controls().TakeFailNext();
  const ReviewInfo info{nextToken_++};
  callbacks_.Schedule([task, fail, info, message = callbacks_.controls().failureMessage] {
    if (fail) {
      task.SetError(message);
    } else {
      task.SetResult(info);
    }
  });
  return task;
}

SdkVoidTask ReviewService::LaunchReviewFlow(const ReviewInfo* info) {
  // Recorded before any outcome is chosen, so failed and sheetless launches are listed too.
  launches_.push_back(info ? std::optional<ReviewInfo>(*info) : std::nullopt);
  SdkVoidTask task = SdkVoidTask::MakePending();
  const SdkTestControls& controls = callbacks_.controls();
  if (callbacks_.controls().TakeFailNext()) {
    callbacks_.Schedule([task, message = controls.failureMessage] { task.SetError(message); });
    return task;
  }
  // Without information, or with a sheet already up, the platform decides not to show one.
  if (!info || sheet_ || Application::isHeadless()) {
    callbacks_.Schedule([task] { task.SetResult({}); });
    return task;
  }
  GameObject* root = World::Current().CreateGameObject("ReviewSheet");
  World::Current().DontDestroyOnLoad(root);
  ReviewSheet* sheet = root->AddComponent<ReviewSheet>();
  // The sheet and its task are stored before Begin, so they are in place if the sheet closes
  // early.
  sheet_ = sheet;
  sheetTask_ = task;
  sheet->Begin(*this, sheetSeconds);
  return task;
}

void ReviewService::SheetClosed(int stars) {
  lastRating_ = stars;
  sheet_ = nullptr;
  // Taking the task out and clearing sheet_ first leaves the service ready for another launch when
  // this one completes.
  SdkVoidTask task = std::exchange(sheetTask_, SdkVoidTask{});
  callbacks_.Schedule([task] { task.SetResult({}); });
}

}  // namespace engine
