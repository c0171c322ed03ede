/*
 * Accepting stores the flag that PrivacyPolicyLoader::Run checks, even with no loader wired, and
 * ends the wait of a wired loader.
 */
#include "services/privacy/PrivacyPolicyScreenController.h"

#include "engine/core/GameObject.h"
#include "framework/saveload/SaveLoadController.h"

namespace crag {

void PrivacyPolicyScreenController::OnAcceptButton() {
  gameObject()->SetActive(false);
  SaveLoadController::SetBool(PrivacyPolicyLoader::AcceptedKey, true);
  if (privacyPolicyLoader) privacyPolicyLoader->SetIsFinished(true);
}

}  // namespace crag
