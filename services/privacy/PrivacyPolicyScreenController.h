#pragma once
// The privacy-policy screen's accept button: hides the screen, remembers the acceptance and lets start-up go on.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/privacy/PrivacyPolicyLoader.h"

namespace crag {

class PrivacyPolicyScreenController : public engine::Behaviour {
 public:
  void OnAcceptButton();

  engine::Ref<PrivacyPolicyLoader> privacyPolicyLoader;
};

}  // namespace crag
