#pragma once
// Facts about the running application that game code asks for (quit, frame-rate target, headless, platform).

#include <functional>
#include <string>
#include <string_view>

#include "engine/app/NetworkReachability.h"

namespace engine {

class Application {
 public:
  static void Quit();
  [[nodiscard]] static bool isPlaying();
  [[nodiscard]] static bool isHeadless() { return headless_; }
  static void SetHeadless(bool headless) { headless_ = headless; }
  [[nodiscard]] static int targetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  [[nodiscard]] static std::string persistentDataPath();
  [[nodiscard]] static const std::string& version();
  [[nodiscard]] static const std::string& identifier();
  // The name the player sees (notification titles, the desktop).
  [[nodiscard]] static const std::string& productName();

  // The device's network reachability (see Reachability: --offline, test overrides, the system's links).
  [[nodiscard]] static NetworkReachability internetReachability();

  // Hands an http or https URL to the system browser. Other schemes, and text that is not a well-formed URL, are
  // refused with one warning line (links can come from downloaded content). True when the URL was handed on.
  static bool OpenURL(std::string_view url);
  // Who receives OpenURL's checked URLs; tests record them instead of starting a browser. An empty opener puts
  // back the system one (xdg-open, started without a shell; nothing is started in headless runs). Returns the
  // previous opener.
  using UrlOpener = std::function<bool(const std::string& url)>;
  static UrlOpener SetUrlOpener(UrlOpener opener);

 private:
  static inline bool headless_ = false;
  static inline int targetFrameRate_ = -1;
};

}  // namespace engine
