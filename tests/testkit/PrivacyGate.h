#pragma once
// Fixtures that boot the whole game start past the privacy gate, as a player who accepted it on an earlier start.
// The gate's own tests and the scripted scenarios press its accept button instead.

#include "framework/saveload/SaveLoadController.h"
#include "services/privacy/PrivacyPolicyLoader.h"

namespace crag::testing {

inline void AcceptPrivacyPolicyEarlier() { SaveLoadController::SetBool(PrivacyPolicyLoader::AcceptedKey, true); }

}  // namespace crag::testing
