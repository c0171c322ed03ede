#pragma once
// A text that shows one persistent player statistic: the stored value when it is enabled, then every change of
// that statistic (changes of other statistics are ignored). Int values are written as plain integers, float
// values in the general number format.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/ui/Text.h"
#include "framework/ui/StatType.h"
#include "framework/ui/StatValueType.h"

namespace crag {

class UITextStats : public engine::Behaviour {
 public:
  StatType statType = StatType::ThemeHighScore;
  StatValueType statValueType = StatValueType::Int;
  engine::Ref<engine::Text> _statText;

  void HandleFloatStat(int id, float value);
  void HandleIntStat(int id, int value);

  [[nodiscard]] static std::string FormatFloatStat(float value);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(std::string text);

  int _statId = 0;
  engine::Subscription statListener;
};

}  // namespace crag
