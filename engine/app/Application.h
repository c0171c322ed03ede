#pragma once
// Facts about the running application that game code asks for (quit, frame-rate target, headless, platform).

#include <string>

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

 private:
  static inline bool headless_ = false;
  static inline int targetFrameRate_ = -1;
};

}  // namespace engine
