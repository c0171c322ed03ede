#pragma once
// The metres texts of the in-run distance display: "n m" for a whole number n of metres, kept within 0..99999
// (the range the display is laid out for; below shows "0 m", beyond shows "99999 m").
//
// Formatted on demand: at most 7 characters, inside the string's small buffer, so a per-frame update allocates
// nothing and no table has to be built (or read out of range) before the first frame.

#include <algorithm>
#include <charconv>
#include <string>

namespace crag {

class MetresText {
 public:
  static constexpr int MaxMetres = 99999;

  [[nodiscard]] static std::string Of(int metres) {
    char buffer[16];
    const int shown = std::clamp(metres, 0, MaxMetres);
    char* end = std::to_chars(buffer, buffer + sizeof buffer, shown).ptr;
    *end++ = ' ';
    *end++ = 'm';
    return std::string(buffer, end);
  }
};

}  // namespace crag
