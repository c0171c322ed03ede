/*
 * Passes each play or stop call on to the listed animations through one shared loop, which
 * resolves the entries afresh every time.
 */
#include "framework/screens/NorvaneMultipleAnimationHolderSO.h"

#include "engine/log/Log.h"

namespace crag {

// Defined here rather than in the header because its callers are all in this file.
template <class Call>
void NorvaneMultipleAnimationHolderSO::ForEachEntry(Call call) {
  // Iterates over a copy, since a called animation may change the list and invalidate the
  // iterators.
  const std::vector<engine::Ref<engine::Object>> entries = screenAnimations;
  for (const auto& entry : entries) {
    INorvaneScreenAnimation* animation = INorvaneScreenAnimation::Resolve(entry.get());
    if (!animation) {
      // An empty reference is skipped silently; only an object of the wrong kind is reported.
      if (entry.get()) engine::Log::Warning("Screen animation holder '{}': an entry is not a screen animation", name());
      continue;
    }
    if (animation == this) continue;  // a holder listing itself would recurse without end
    call(*animation);
  }
}

void NorvaneMultipleAnimationHolderSO::PlayIntroAnimation() {
  ForEachEntry([](INorvaneScreenAnimation& a) { a.PlayIntroAnimation(); });
}

void NorvaneMultipleAnimationHolderSO::PlayOutroAnimation() {
  ForEachEntry([](INorvaneScreenAnimation& a) { a.PlayOutroAnimation(); });
}

void NorvaneMultipleAnimationHolderSO::StopAnimation() {
  ForEachEntry([](INorvaneScreenAnimation& a) { a.StopAnimation(); });
}

void from_json(const nlohmann::json& json, NorvaneMultipleAnimationHolderSO& holder) {
  holder.playType = json.value("playType", holder.playType);
}

}  // namespace crag
