/*
 * Maps key names to key codes and back through shared tables, so a name that KeyName returns is
 * accepted by KeyCodeFromName. Letters and digits bypass the tables because their key codes equal
 * their lowercase character codes.
 */
#include "engine/input/KeyNames.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, KeyCode>, 25> kNamed = {{
    {"space", KeyCode::Space},         {"return", KeyCode::Return},         {"enter", KeyCode::Return},
    {"escape", KeyCode::Escape},       {"backspace", KeyCode::Backspace},   {"tab", KeyCode::Tab},
    {"left", KeyCode::LeftArrow},      {"right", KeyCode::RightArrow},      {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},      {"leftshift", KeyCode::LeftShift},   {"rightshift", KeyCode::RightShift},
    {"leftctrl", KeyCode::LeftControl}, {"rightctrl", KeyCode::RightControl}, {"leftalt", KeyCode::LeftAlt},
    {"rightalt", KeyCode::RightAlt},   {"f1", KeyCode::F1},                 {"f2", KeyCode::F2},
    {"f3", KeyCode::F3},               {"f4", KeyCode::F4},                 {"f5", KeyCode::F5},
    {"f6", KeyCode::F6},               {"f7", KeyCode::F7},                 {"f8", KeyCode::F8},
    {"f9", KeyCode::F9},
}};
constexpr std::array<std::pair<std::string_view, KeyCode>, 3> kMoreF = {{
    {"f10", KeyCode::F10}, {"f11", KeyCode::F11}, {"f12", KeyCode::F12}}};

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
  std::string lower(name);
  // The unsigned cast is needed: std::tolower is undefined for negative char values, which bytes
  // above 127 can be.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower.size() == 1) {
    const char c = lower[0];
    // Other single characters fall through, match no table entry and give None.
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return static_cast<KeyCode>(c);
  }
  for (const auto& [n, k] : kNamed) {
    if (n == lower) return k;
  }
  for (const auto& [n, k] : kMoreF) {
    if (n == lower) return k;
  }
  return KeyCode::None;
}

std::string_view KeyName(KeyCode key) {
  // Static storage, because the returned view points into it. 'c' gives offset 2, and '4' gives 26
  // + 4 = 30, past the 26 letters.
  static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
  const auto v = static_cast<int>(key);
  if (v >= 'a' && v <= 'z') return kLetters.substr(static_cast<std::size_t>(v - 'a'), 1);
  if (v >= '0' && v <= '9') return kLetters.substr(static_cast<std::size_t>(26 + v - '0'), 1);
  for (const auto& [n, k] : kNamed) {
    // Return has two names in the table; skipping "enter" makes the written form "return" whatever
    // their order.
    if (k == key && n != "enter") return n;
  }
  for (const auto& [n, k] : kMoreF) {
    if (k == key) return n;
  }
  return {};
}

}  // namespace engine
