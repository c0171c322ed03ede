#pragma once
// A screen animation that forwards the screen's calls to a list of other screen animations (tween animations,
// state-machine animations, further holders); each entry ends, and hides its object, on its own. The holder does
// not listen to its entries and never calls its own two callbacks.
//
// Both play types start every entry, in list order, in the same frame: the interface gives no whole-animation
// end to chain entries on, and a holder at its default (InOrder) must still show and hide its screen.
// Entries are object references (assets, or objects that outlive the holder's use), so holders are made in code.

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "framework/screens/INorvaneScreenAnimation.h"
#include "framework/screens/MultipleAnimationPlayType.h"
#include "framework/utility/DirtyScriptableObject.h"

namespace crag {

class NorvaneMultipleAnimationHolderSO : public DirtyScriptableObject, public INorvaneScreenAnimation {
 public:
  [[nodiscard]] ScreenCallback& OnIntroAnimationComplete() override { return onIntroAnimationComplete; }
  [[nodiscard]] ScreenCallback& OnOutroAnimationComplete() override { return onOutroAnimationComplete; }
  void PlayIntroAnimation() override;
  void PlayOutroAnimation() override;
  void StopAnimation() override;

  // ---- designer data ----
  std::vector<engine::Ref<engine::Object>> screenAnimations;  // each must resolve to an INorvaneScreenAnimation
  MultipleAnimationPlayType playType = MultipleAnimationPlayType::InOrder;

 private:
  template <class Call>
  void ForEachEntry(Call call);

  ScreenCallback onIntroAnimationComplete;
  ScreenCallback onOutroAnimationComplete;
};

void from_json(const nlohmann::json& json, NorvaneMultipleAnimationHolderSO& holder);

}  // namespace crag
