/*
 * Run passes at once on a stored acceptance, else shows the screen; the wait then ends through
 * SetIsFinished(true) or when IsFinished finds the screen gone.
 */
#include "services/privacy/PrivacyPolicyLoader.h"

#include "engine/log/Log.h"
#include "framework/saveload/SaveLoadController.h"

namespace crag {

void PrivacyPolicyLoader::Run() {
  if (SaveLoadController::GetBool(AcceptedKey, false)) {
    finished = true;
    return;
  }
  // Clears the result of an earlier Run, so a repeated one waits again.
  finished = false;
  if (!privacyPolicyScreen) {
    GiveUpWithoutScreen();
    return;
  }
  privacyPolicyScreen->SetActive(true);
}

bool PrivacyPolicyLoader::IsFinished() {
  if (!finished && !privacyPolicyScreen) GiveUpWithoutScreen();
  return finished;
}

void PrivacyPolicyLoader::GiveUpWithoutScreen() {
  engine::Log::Error("The privacy-policy screen is gone; start-up goes on without an acceptance");
  finished = true;
}

bool PrivacyPolicyLoader::IsWaiting() const {
  return !finished && privacyPolicyScreen && privacyPolicyScreen->activeInHierarchy();
}

}  // namespace crag
