/*
 * Drives the card from the clock: each Update reads the current time, compares it with the start
 * and end, and writes the phase and time left into the labels. It does this work once per changed
 * second, remembered in `shownSecond`; SetTime replaces the dates and resets that memory, so the
 * next Update redraws. The time comes from the TimeManager, or from the device clock when there is
 * no instance.
 */
#include "framework/time/DailyEvent.h"

#include <chrono>

#include "engine/io/NumberFormat.h"
#include "engine/log/Log.h"
#include "framework/time/TimeManager.h"

namespace crag {
namespace {

DateTime CurrentTime() {
  TimeManager* manager = TimeManager::Instance();
  return manager ? manager->Now() : DateTimeText::DeviceUtcNow();
}

}  // namespace

// Copies the designer data only. `shownSecond` and `warned` start fresh, so a copy draws on its
// first Update and gives its own warning.
DailyEvent::DailyEvent(const DailyEvent& other)
    : engine::Behaviour(other),
      id(other.id),
      eventInfo(other.eventInfo),
      eventTitle(other.eventTitle),
      counterText(other.counterText),
      startDateTime(other.startDateTime),
      endDateTime(other.endDateTime) {}

void DailyEvent::SetTime(std::string eventId, std::string start, std::string end) {
  id = std::move(eventId);
  startDateTime = std::move(start);
  endDateTime = std::move(end);
  warned = false;
  shownSecond = -1;
  engine::Log::Info("startDateTime: " + startDateTime + " endDateTime: " + endDateTime +
                    " now: " + DateTimeText::Format(CurrentTime()));
  Write(eventTitle, "Daily Event " + id);
}

DateTime DailyEvent::Read(const std::string& text) const {
  if (std::optional<DateTime> moment = DateTimeText::Parse(text)) return *moment;
  if (!warned) {
    warned = true;
    engine::Log::Warning("Daily event '{}': unreadable date '{}'; treating it as past", id, text);
  }
  // The zero moment is 1970-01-01 00:00:00 UTC.
  return DateTime{};
}

DateTime DailyEvent::StartDateTime() const { return Read(startDateTime); }
DateTime DailyEvent::EndDateTime() const { return Read(endDateTime); }

// A span of 7,384,900 ms is cut to 7384 s, then split into 2 hours, 3 minutes and 4 seconds:
// "02:03:04".
std::string DailyEvent::FormatSpan(std::chrono::milliseconds span) {
  const auto total = std::chrono::duration_cast<std::chrono::seconds>(span).count();
  return engine::FormatComposite("{0:D2}:{1:D2}:{2:D2}", total / 3600, (total / 60) % 60, total % 60);
}

void DailyEvent::Update() {
  const DateTime now = CurrentTime();
  const auto second = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  if (second == shownSecond) return;  // the card changes once a second
  shownSecond = second;

  const auto toStart = StartDateTime() - now;
  const auto toEnd = EndDateTime() - now;
  // The start is tested first, so the end date has no effect until the start has passed.
  if (toStart.count() > 0) {
    Write(eventInfo, "Starting Soon:");
    Write(counterText, FormatSpan(toStart));
  } else if (toEnd.count() > 0) {
    Write(eventInfo, "Event Ends:");
    Write(counterText, FormatSpan(toEnd));
  } else {
    Write(eventInfo, "Event Ended");
    Write(counterText, "");
  }
}

void DailyEvent::Write(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.get(); t && t->text() != text) t->SetText(text);
}

}  // namespace crag
