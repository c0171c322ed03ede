#pragma once
// One booster kind on the booster tab: its picture and the number the player owns. Selecting it hands the
// screen everything it needs about this booster (a BoosterSelectVO); buying takes its price in diamonds and adds
// one; a rewarded ad adds one for free.
//
// Buttons (names scripted input can press): "<booster id>BoosterCardButton" (e.g. "NitroBoosterCardButton"),
// named when the booster data arrives.

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/event/Event.h"
#include "framework/resources/BoosterResourceVO.h"
#include "framework/resources/NorvaneResource.h"

namespace crag {

class BoosterOnUI;

struct BoosterSelectVO {
  std::function<bool()> PurchaseHandler;
  std::function<void(int)> RewardHandler;
  int Amount = 0;
  std::string Description;
  bool IsPurchasable = false;
  engine::Ref<engine::Animator> ButtonAnimator;
  engine::Ref<BoosterOnUI> Card;  // the card's identity (its animator may be absent)
  int Price = 0;
};

class BoosterOnUI : public NorvaneResource {
 public:
  static constexpr std::string_view BackToNormalBool = "BackToNormal";
  static constexpr std::string_view SelectedTrigger = "Selected";
  static constexpr std::string_view AnimateTrigger = "Animate";

  void SetBoosterData(const BoosterResourceVO& entry);
  void SelectBooster();
  void DeselectBooster();
  bool OnPurchase();
  void OnRewarded(int amount);
  [[nodiscard]] bool IsSelected() const { return isSelected; }
  [[nodiscard]] const std::string& BoosterName() const { return config._resourceName; }

  void OnEnable() override;

  engine::Event<const BoosterSelectVO&> OnBoosterSelected;
  engine::Event<bool> OnButtonInteractableChanged;

  // Designer data.
  engine::Ref<engine::Image> boosterImage;
  engine::Ref<engine::Text> boosterAmountText;
  engine::Ref<engine::Button> boosterButton;
  engine::Ref<engine::Animator> boosterButtonAnimator;
  engine::Ref<engine::Animator> numberFeedbackAnimator;
  // Not driven by the animators: the booster's name and a frame shown while the card is selected.
  engine::Ref<engine::Text> boosterNameText;
  engine::Ref<engine::GameObject> selectedFrame;

 protected:
  void ResourceUpdateOperations(int total) override;
  void OnPurchaseTypeResourceChanged() override;

 private:
  std::string boosterDescription;
  BoosterSelectVO selectVO;
  bool isSelected = false;
};

}  // namespace crag
