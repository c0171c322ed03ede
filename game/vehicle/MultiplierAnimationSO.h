#pragma once
// How a bonus text pops on the run screen: it appears at startScale, swells to endScale while sliding one unit to
// the right and back (ease in-out sine, half the duration each way), then fades out. A new bonus during a running
// animation restarts it with the shorter subsequentAnimationDuration, so a burst of bonuses reads as a burst.
//
// The run-time state (the text being animated, the running fade, whether a first animation is under way) lives in
// the asset and so is shared by every user of the asset while the program runs; loading resets it.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/io/Json.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/utility/DirtyScriptableObject.h"

namespace crag {

class MultiplierAnimationSO : public DirtyScriptableObject {
 public:
  static constexpr std::string_view LabelSizeTag = " <size=+12>";

  // Designer data.
  std::string multiplierName;
  float animationDuration = 1.f;
  float fadeDuration = 0.5f;
  float subsequentAnimationDuration = 0.5f;
  float startScale = 1.f;
  float endScale = 1.2f;
  float textAlphaValue = 1.f;

  // Shows multiplierName and the label on `text`; without a duration the asset's own is used.
  void PlayMultiplier(engine::Text* text, std::string_view label, std::optional<float> duration = std::nullopt);
  void StopMultiplier(engine::Text* text);

  [[nodiscard]] engine::Text* TextComponent() const { return _textComponent.get(); }
  [[nodiscard]] bool FirstAnimationPlayed() const { return _firstAnimationPlayed; }

  void OnEnable() override;

 private:
  void ResetText(engine::Text& text) const;

  engine::Ref<engine::Text> _textComponent;
  engine::Tween _currentFadeAnimation;
  bool _firstAnimationPlayed = false;
};

void from_json(const engine::Json& json, MultiplierAnimationSO& asset);

}  // namespace crag
