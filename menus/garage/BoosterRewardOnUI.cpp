/*
 * Fills in the gift's text and picture on waking; GiftBooster then plays the animation and credits
 * the booster found by its list index. The animation comes before the checks, so it plays even
 * when no gift can be given.
 */
#include "menus/garage/BoosterRewardOnUI.h"

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/resources/BoosterResourceData.h"
#include "framework/resources/NorvaneResourceManager.h"

namespace crag {

void BoosterRewardOnUI::Awake() {
  if (rewardTextObject) rewardTextObject->SetText(rewardText);
  if (rewardImage) rewardImage->SetSprite(rewardSprite);
}

void BoosterRewardOnUI::GiftBooster() {
  // Worked out at the first gift and kept; 0 means not yet worked out.
  if (animatorTriggerHash == 0) animatorTriggerHash = engine::Animator::StringToHash(animatorTrigger);
  if (animator) animator->SetTrigger(animatorTriggerHash);

  auto* rect = rewardImage ? rewardImage->GetComponent<engine::RectTransform>() : nullptr;
  // A missing list counts as empty, so the range test below refuses every index before the list is
  // read.
  const int count = rewardBoosterResourceData ? static_cast<int>(rewardBoosterResourceData->_boosterConfigs.size()) : 0;
  const bool known = rewardBoosterIndex == JumpBoosterIndex || rewardBoosterIndex == NitroBoosterIndex;
  if (known && rect) rect->SetSizeDelta(rewardBoosterIndex == JumpBoosterIndex ? jumpWidthHeight : nitroWidthHeight);
  // A booster list entry beyond the two sized kinds still gets its gift; one outside the list cannot.
  if (rewardBoosterIndex < 0 || rewardBoosterIndex >= count) {
    engine::Log::Info(NoSuchBoosterMessage);
    return;
  }
  // With three entries, index 2 logs here and is still given, its picture size untouched; index 3
  // has already returned.
  if (!known) engine::Log::Info(NoSuchBoosterMessage);
  NorvaneResourceManager* resources = NorvaneResourceManager::Instance();
  if (!resources) return;
  const auto& booster = rewardBoosterResourceData->_boosterConfigs[static_cast<std::size_t>(rewardBoosterIndex)];
  resources->SaveResource(booster.ResourceKey(), giftedBoosterAmount);
}

}  // namespace crag
