/*
 * Turns a JSON list of timed events into steps sorted by time and plays them into an InputSystem
 * as the clock reaches them. Load reads a file and hands its text to Parse, which takes the
 * settings first and then the events. A malformed document or setting rejects the whole script,
 * while a malformed event costs only itself. PumpInput moves next_ forward through the steps, so
 * each is played once, and pendingReleases_ carries button releases over to the following call.
 * Parsing only stores the settings; they reach a store when ApplySettings is called.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/input/KeyNames.h"
#include "engine/io/Json.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// A missing key and a value of the wrong type look the same to the caller, so "x": "5" counts as
// absent and ends up as 0 in ReadEvent.
std::optional<double> Number(const Json& e, const char* key) {
  auto it = e.find(key);
  if (it == e.end() || !it->is_number()) return std::nullopt;
  return it->get<double>();
}

std::string String(const Json& e, const char* key) {
  auto it = e.find(key);
  return it != e.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// One event of the file as steps; false (after one error line) when it cannot be read.
bool ReadEvent(const Json& e, std::size_t index, std::string_view what, std::vector<InputScript::Step>& out) {
  auto fail = [&](std::string_view why) {
    Log::Error("{}: event {} skipped: {}", what, index, why);
    return false;
  };
  if (!e.is_object()) return fail("not an object");
  const std::optional<double> t = Number(e, "t");
  // Written as a negated >= so that a NaN would be refused along with negative times.
  if (!t || !(*t >= 0.0)) return fail("needs a time \"t\" of zero or more seconds");
  std::string type = String(e, "type");
  // Lets the type be left out for keys: an event with just "t" and "key" is a key press.
  if (type.empty() && e.contains("key")) type = "key";
  const float x = static_cast<float>(Number(e, "x").value_or(0.0));
  const float y = static_cast<float>(Number(e, "y").value_or(0.0));
  InputScript::Step step;
  step.time = *t;
  if (type == "key") {
    const KeyCode key = KeyCodeFromName(String(e, "key"));
    if (key == KeyCode::None) return fail("unknown key '" + String(e, "key") + "'");
    // A hold becomes two steps: t 1.5 with hold 0.5 presses at 1.5 and releases at 2.0. Both are
    // pushed here, hence the return that bypasses the push at the end.
    if (const std::optional<double> hold = Number(e, "hold")) {
      if (!(*hold >= 0.0)) return fail("\"hold\" must be zero or more seconds");
      step.event = InputEvent::Key(key, true);
      out.push_back(step);
      step.time = *t + *hold;
      step.event = InputEvent::Key(key, false);
      out.push_back(step);
      return true;
    }
    // Without "down" the event is a press; a "down" that is not a boolean counts as a release.
    auto down = e.find("down");
    step.event = InputEvent::Key(key, down == e.end() || (down->is_boolean() && down->get<bool>()));
  } else if (type == "pointer") {
    const std::string phase = String(e, "phase");
    const int button = static_cast<int>(Number(e, "button").value_or(0.0));
    if (button < 0 || button >= InputSystem::kMouseButtons) return fail("\"button\" must be 0, 1 or 2");
    if (phase == "down" || phase == "up") {
      step.event = InputEvent::MouseButton(button, phase == "down", {x, y});
    } else if (phase == "move") {
      step.event = InputEvent::MouseMove({x, y});
    } else {
      return fail("pointer \"phase\" must be down, move or up");
    }
  } else if (type == "click") {
    step.event = InputEvent::MouseButton(0, true, {x, y});
    // Only the press becomes a step. PumpInput queues the matching release when it plays this one.
    step.releaseNextFrame = true;
  } else if (type == "ui-click") {
    step.text = String(e, "target");
    if (step.text.empty()) return fail("ui-click needs a \"target\" name");
    step.namedClick = true;
  } else if (type == "action") {
    step.text = String(e, "target");
    if (step.text.empty()) return fail("action needs a \"target\" name");
    step.namedAction = true;
  } else if (type == "scroll") {
    step.event = InputEvent::Scroll({x, y});
  } else if (type == "text") {
    // The text travels in the step itself, since an InputEvent holds only offsets into the input
    // system's queue. The type set below is what makes PumpInput choose InjectText.
    step.text = String(e, "text");
    step.event.type = InputEvent::Type::Text;
  } else {
    return fail("unknown type '" + type + "'");
  }
  out.push_back(std::move(step));
  return true;
}

// The "settings" object; false (after one error line) when it is not an object of numbers and strings.
bool ReadSettings(const Json& doc, std::string_view what, std::vector<std::pair<std::string, SettingValue>>& out) {
  auto it = doc.find("settings");
  if (it == doc.end()) return true;
  if (!it->is_object()) {
    Log::Error("{}: \"settings\" must be an object of numbers and strings", what);
    return false;
  }
  for (const auto& [key, value] : it->items()) {
    using Limits = std::numeric_limits<std::int32_t>;
    // Unsigned values are compared as unsigned first, because a huge one could turn negative when
    // read as int64. An integer that does not fit, such as 3000000000, is not a float either, so
    // it falls through to the error instead of losing precision.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max())
                          : value.is_number_integer() && value.get<std::int64_t>() >= Limits::min() &&
                                value.get<std::int64_t>() <= Limits::max();
    if (fits) {
      out.emplace_back(key, static_cast<std::int32_t>(value.get<std::int64_t>()));
    } else if (value.is_number_float()) {
      out.emplace_back(key, value.get<float>());
    } else if (value.is_string()) {
      out.emplace_back(key, value.get<std::string>());
    } else {
      Log::Error("{}: setting '{}' is not a 32-bit integer, a number or a string", what, key);
      return false;
    }
  }
  return true;
}

}  // namespace

void InputScript::ApplySettings(SettingsStore& store) const {
  for (const auto& [key, value] : settings_) store.SetValue(key, value);
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path) {
  const std::optional<std::string> text = ReadFile(path);
  if (!text) {
    Log::Error("Input script '{}' cannot be read", path.string());
    return std::nullopt;
  }
  return Parse(*text, path.string());
}

std::optional<InputScript> InputScript::Parse(std::string_view json, std::string_view what) {
  const std::optional<Json> doc = ParseJson(json, what);
  if (!doc) return std::nullopt;
  // The document may be the event list itself or an object holding it under "events"; only the
  // object form can carry settings.
  const Json* events = &*doc;
  if (doc->is_object()) {
    auto it = doc->find("events");
    if (it == doc->end()) {
      Log::Error("{}: no \"events\" list", what);
      return std::nullopt;
    }
    events = &*it;
  }
  if (!events->is_array()) {
    Log::Error("{}: \"events\" must be a list", what);
    return std::nullopt;
  }
  InputScript script;
  if (doc->is_object() && !ReadSettings(*doc, what, script.settings_)) return std::nullopt;
  // The result is ignored on purpose: ReadEvent has already logged the reason, and it adds no
  // steps for an event it refuses.
  for (std::size_t i = 0; i < events->size(); ++i) ReadEvent((*events)[i], i, what, script.steps_);
  // Needed even for a file in time order, since a hold adds its release early: a key at 1 held for
  // 3 puts time 4 ahead of an event at 2. The sort is stable so that steps with equal times keep
  // their order, such as the press and release of a zero hold.
  std::stable_sort(script.steps_.begin(), script.steps_.end(),
                   [](const Step& a, const Step& b) { return a.time < b.time; });
  script.pendingReleases_.reserve(4);
  return script;
}

void InputScript::PumpInput(InputSystem& input) {
  // Releases from the previous call go in before any new step, so a click stays down from one call
  // to the next. The list must be emptied before the loop, which fills it again for the next call.
  for (const InputEvent& release : pendingReleases_) input.Inject(release);
  pendingReleases_.clear();
  const double now = Time::unscaledTimeAsDouble();
  // Plays every step that is due, not just one: with calls at 0.9 and 1.2, steps at 1.0 and 1.1
  // both go out in the second call, in order. Times are compared with the clock itself, so steps
  // already past at the first call are played at once.
  while (next_ < steps_.size() && steps_[next_].time <= now) {
    const Step& step = steps_[next_++];
    if (step.namedClick) {
      input.OnNamedClick().Invoke(step.text);
    } else if (step.namedAction) {
      input.OnNamedAction().Invoke(step.text);
    } else if (step.event.type == InputEvent::Type::Text) {
      input.InjectText(step.text);
    } else {
      input.Inject(step.event);
      if (step.releaseNextFrame) {
        // Released where it was pressed, even if later steps move the pointer in the meantime.
        pendingReleases_.push_back(InputEvent::MouseButton(step.event.button, false, step.event.position));
      }
    }
  }
}

}  // namespace engine
