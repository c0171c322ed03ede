#pragma once
// A dated event card of the time-manager demo: "Starting Soon:" with the time to its start, then "Event Ends:"
// with the time to its end, then "Event Ended". Times read as hh:mm:ss with the hours counted in full (an event
// two days and five hours away reads 53:00:00). Dates are texts in the form the time module parses
// ("2024-05-01 10:00:00", an ISO form with or without a zone); an unreadable one counts as long past.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/time/IDailyEvent.h"

namespace crag {

class DailyEvent : public engine::Behaviour, public IDailyEvent {
 public:
  DailyEvent() = default;
  DailyEvent(const DailyEvent& other);

  void SetTime(std::string eventId, std::string start, std::string end);
  [[nodiscard]] const std::string& ID() const { return id; }
  [[nodiscard]] DateTime StartDateTime() const override;
  [[nodiscard]] DateTime EndDateTime() const override;
  // hh:mm:ss of a span, hours in full.
  [[nodiscard]] static std::string FormatSpan(std::chrono::milliseconds span);

  void Update() override;

  // ---- designer data ----
  std::string id;
  engine::Ref<engine::Text> eventInfo;
  engine::Ref<engine::Text> eventTitle;
  engine::Ref<engine::Text> counterText;
  std::string startDateTime;
  std::string endDateTime;

 private:
  [[nodiscard]] DateTime Read(const std::string& text) const;
  static void Write(const engine::Ref<engine::Text>& label, const std::string& text);

  long long shownSecond = -1;
  mutable bool warned = false;
};

}  // namespace crag
