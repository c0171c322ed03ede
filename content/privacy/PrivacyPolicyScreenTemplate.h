#pragma once
// The privacy-policy gate's screen as a code-made template, shown by the loading scene over its loading screen
// until the player accepts: a light card with the title, a few lines on what the game keeps, the policy link and
// the accept button. It is not a screen-manager screen (the loading scene has none): the start-up step switches
// its object on and the accept button switches it off.
//
//   PrivacyPolicyScreen   canvas order 110 (above the loading screen's 100)
//
// Buttons carry names scripted input can press: "AcceptPrivacyButton" (accept), "PrivacyPolicyLinkButton"
// (opens the policy page).

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace crag {

class PrivacyPolicyLoader;

struct PrivacyPolicyScreenTemplate {
  static constexpr std::string_view Name = "PrivacyPolicyScreen";
  static constexpr std::string_view AcceptButton = "AcceptPrivacyButton";
  static constexpr std::string_view LinkButton = "PrivacyPolicyLinkButton";
  static constexpr int CanvasOrder = 110;

  // Registers the template once; later calls do nothing.
  static void Register();
  // A copy of the screen under `parent`, inactive, wired to the step and opening `policyUrl` from its link.
  static engine::GameObject* Instantiate(engine::Transform* parent, PrivacyPolicyLoader& step, std::string policyUrl);
};

}  // namespace crag
