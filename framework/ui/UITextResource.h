#pragma once
// The coin or diamond counter of the screens: the stored amount of one currency with digit groups ("n0", the
// chosen separator: 1 234), refreshed on every change the resource manager reports. With countWithAnimation a
// change counts from the shown amount to the new one over 0.3 s while the text's parent pulses from 1.2 back to
// 1 over the first half. Counting runs on real time, so it finishes on paused screens (fail, double-coins).
//
// Enabling shows the current amount at once, without a count. A new change takes over from a count still
// running, starting from the value on screen. A text that does not hold a number (an editor placeholder) is
// replaced at once instead of counted from.

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "framework/resources/NorvaneResource.h"
#include "framework/resources/ResourceType.h"
#include "framework/ui/NumberSeparatorType.h"

namespace crag {

class UITextResource : public NorvaneResource {
 public:
  static constexpr float CountDuration = 0.3f;  // seconds
  static constexpr float PulseScale = 1.2f;

  UITextResource() = default;
  UITextResource(const UITextResource& other);

  // The shown number with the separators removed; nullopt when the text is not a number.
  [[nodiscard]] std::optional<int> GetDisplayedAmount() const;
  // An amount as the counter writes it.
  [[nodiscard]] std::string FormatAmount(double amount) const;
  [[nodiscard]] bool IsCounting() const;

  void OnEnable() override;

  // ---- designer data ----
  ResourceType resourceType = ResourceType::Coin;
  engine::Ref<engine::Text> _resourceText;
  NumberSeparatorType separatorType = NumberSeparatorType::Space;
  bool countWithAnimation = false;

 protected:
  void ResourceUpdateOperations(int amount) override;
  void OnPurchaseTypeResourceChanged() override {}

 private:
  engine::Routine CountRoutine(int from, int to, float duration);
  void SetText(const std::string& text);
  void SetPulse(float scale);

  engine::RoutineHandle _countRoutine;
  std::string groupSeparator{SeparatorText(NumberSeparatorType::Space)};
  bool enabling = false;
};

}  // namespace crag
