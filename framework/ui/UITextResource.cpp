/*
 * Writes a currency amount into a text label, either at once or through a frame-by-frame count.
 * The base class hands amounts to ResourceUpdateOperations, which compares the mode flags with
 * what the label shows and picks the path. The label itself holds the starting point:
 * GetDisplayedAmount parses it back, so formatting and parsing must share groupSeparator.
 */
#include "framework/ui/UITextResource.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/NumberFormat.h"
#include "engine/math/Mathf.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

namespace crag {

// Only designer data is copied. The routine handle, separator and enabling flag start at their
// defaults, so a copy never refers to the source's running count.
UITextResource::UITextResource(const UITextResource& other)
    : NorvaneResource(other),
      resourceType(other.resourceType),
      _resourceText(other._resourceText),
      separatorType(other.separatorType),
      countWithAnimation(other.countWithAnimation) {}

void UITextResource::OnEnable() {
  // Set before the base call, because the amount delivered during it is already formatted with
  // this separator.
  groupSeparator = std::string(SeparatorText(separatorType));
  config = NorvaneResourceVO(std::string(ResourceTypeName(resourceType)), 0, ResourceType::None, false);
  enabling = true;  // the base delivers the current amount now: show it, do not count to it
  NorvaneResource::OnEnable();
  enabling = false;
  // A count kept from before would overwrite the amount just shown. Stopping it skips its closing
  // SetPulse, so the scale is restored here.
  if (!_countRoutine.IsNull()) {
    StopRoutine(_countRoutine);
    SetPulse(1.f);
  }
}

std::string UITextResource::FormatAmount(double amount) const { return engine::FormatNumber(amount, "n0", groupSeparator); }

std::optional<int> UITextResource::GetDisplayedAmount() const {
  const engine::Text* text = _resourceText.get();
  if (!text) return std::nullopt;
  // With a space as separator, "1 234" becomes "1234" and parses to 1234.
  std::string digits;
  for (char c : text->text()) {
    if (groupSeparator.find(c) == std::string::npos) digits.push_back(c);
  }
  std::int32_t value = 0;
  if (!engine::TryParseInt(digits, value)) return std::nullopt;
  return value;
}

bool UITextResource::IsCounting() const {
  return !_countRoutine.IsNull() && engine::World::Current().Routines().IsRunning(_countRoutine);
}

void UITextResource::ResourceUpdateOperations(int amount) {
  const std::optional<int> shown = GetDisplayedAmount();
  if (!countWithAnimation || enabling || !isActiveAndEnabled() || !shown) {
    SetText(FormatAmount(amount));
    return;
  }
  StopRoutine(_countRoutine);
  _countRoutine = StartRoutine(CountRoutine(*shown, amount, CountDuration));
}

engine::Routine UITextResource::CountRoutine(int from, int to, float duration) {
  const float half = duration / 2.f;
  float elapsed = 0.f;
  bool first = true;
  while (elapsed < duration) {
    const double t = engine::Mathf::Clamp01(elapsed / duration);
    // The difference is taken in double, so two distant int amounts cannot overflow. From 100 to
    // 200, at 0.15 s of 0.3 s, t is 0.5 and 150 is shown.
    SetText(FormatAmount(from + (static_cast<double>(to) - from) * t));
    SetPulse(first ? PulseScale : PulseScale + (1.f - PulseScale) * engine::Mathf::Clamp01(elapsed / half));
    first = false;
    elapsed += engine::Time::unscaledDeltaTime();
    co_await engine::WaitForEndOfFrame{};
  }
  // The loop ends without drawing t = 1, so the exact target and the resting scale are written
  // here.
  SetText(FormatAmount(to));
  SetPulse(1.f);
}

void UITextResource::SetText(const std::string& text) {
  if (engine::Text* label = _resourceText.get()) label->SetText(text);
}

void UITextResource::SetPulse(float scale) {
  engine::Text* label = _resourceText.get();
  if (!label) return;
  if (engine::Transform* parent = label->transform()->parent()) parent->SetLocalScale({scale, scale, scale});
}

}  // namespace crag
