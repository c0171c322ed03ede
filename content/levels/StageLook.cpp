/*
 * Maps a theme name to the colours of its ground, back band and bridges, working out the two band
 * colours from the theme's lip and horizon.
 */
#include "content/levels/StageLook.h"

#include <string>

#include "engine/math/Color.h"

namespace crag {
namespace {

engine::Color Hex(const char* hex) { return engine::Color::FromHex(hex).value_or(engine::Color::white()); }

engine::Color32 C(const char* hex) { return engine::Color32(Hex(hex)); }

// The back band reads as more distant ground: the top colour washed toward the sky's horizon, a little
// darker below.
engine::Color32 Washed(const char* ground, const char* horizon, float darken = 0.f) {
  // With Road, red goes from 74 toward 152 by 0.45, giving about 109; the lower band's darken of
  // 0.18 then takes it to about 90.
  const engine::Color washed = engine::Color::Lerp(Hex(ground), Hex(horizon), 0.45f);
  return engine::Color32(engine::Color::Lerp(washed, engine::Color::black(), darken));
}

// The braces fill StageLook in field order, so a field moved there must move here too. Both band
// colours start from lip; body is not used for them.
StageLook Make(const char* lip, const char* body, const char* horizon, const char* deckTop, const char* deckBody,
               const char* post, bool rails) {
  return {C(lip), C(body), Washed(lip, horizon), Washed(lip, horizon, 0.18f), C(deckTop), C(deckBody), C(post), rails};
}

}  // namespace

// Names are matched exactly, including case; "Default" has no branch of its own and shares the
// final return with unknown names.
StageLook StageLook::For(std::string_view theme) {
  if (theme == "Desert") return Make("#E9C46A", "#B5763C", "#FCE3B0", "#A0693A", "#6E4424", "#5A3A22", false);
  if (theme == "Winter") return Make("#FFFFFF", "#6E7F91", "#EEF4FA", "#CFE8F5", "#8FB8DE", "#5E6F80", false);
  if (theme == "Road") return Make("#4A4E54", "#2E3136", "#98C1D9", "#9AA0A6", "#6B7075", "#D9DDE1", true);
  return Make("#6CC04A", "#7A5230", "#CFEAF7", "#A9733F", "#6B4423", "#5B3A1E", false);
}

}  // namespace crag
