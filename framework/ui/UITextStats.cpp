/*
 * Binds a label to one statistic, through either the int or the float event. OnEnable fixes the
 * id, subscribes, then shows the stored value; later events pass through the handlers' id filter
 * to Show. One statListener serves both kinds, since only one is subscribed per enable.
 */
#include "framework/ui/UITextStats.h"

#include "engine/io/NumberFormat.h"
#include "framework/ui/IPlayerStats.h"

namespace crag {

std::string UITextStats::FormatFloatStat(float value) { return engine::FormatArg(value).Format(""); }

void UITextStats::OnEnable() {
  // The handlers compare against this copy, so changing statType takes effect at the next enable.
  _statId = static_cast<int>(statType);
  IPlayerStats* stats = IPlayerStats::Find();
  if (statValueType == StatValueType::Float) {
    if (stats) {
      statListener = stats->OnPlayerStatsChanged_Float.Subscribe([this](int id, float v) { HandleFloatStat(id, v); },
                                                                 Key());
    }
    // Without a statistics provider the label shows zero.
    Show(FormatFloatStat(stats ? stats->GetStat(_statId, 0.f) : 0.f));
    return;
  }
  if (stats) {
    statListener = stats->OnPlayerStatsChanged_Int.Subscribe([this](int id, int v) { HandleIntStat(id, v); }, Key());
  }
  Show(std::to_string(stats ? stats->GetStat(_statId, 0) : 0));
}

void UITextStats::OnDisable() { statListener.reset(); }

void UITextStats::HandleFloatStat(int id, float value) {
  if (id == _statId) Show(FormatFloatStat(value));
}

void UITextStats::HandleIntStat(int id, int value) {
  if (id == _statId) Show(std::to_string(value));
}

void UITextStats::Show(std::string text) {
  if (engine::Text* label = _statText.get()) label->SetText(std::move(text));
}

}  // namespace crag
