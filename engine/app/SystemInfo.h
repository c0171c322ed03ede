#pragma once
// Facts about the machine, in the units game code scores devices by: MHz, processors, MB. Read from the system
// once on first use (/proc, /sys, uname, /etc/os-release); the graphics facts are filled in by the renderer once it
// has a context: the GL renderer string, and video memory where the driver reports it ("Null Device" and 0 MB
// until then, in headless runs, and 0 MB on drivers that do not say). Tests replace every fact with
// Override. Main thread only.

#include <optional>
#include <string>

namespace engine {

struct SystemInfoFacts {
  int processorCount = 0;
  int processorFrequency = 0;   // MHz; 0 when the system does not say
  int systemMemorySize = 0;     // MB
  std::string graphicsDeviceName = "Null Device";
  int graphicsMemorySize = 0;   // MB
  std::string deviceModel;      // manufacturer and model
  std::string operatingSystem;
};

class SystemInfo {
 public:
  [[nodiscard]] static int processorCount() { return Facts().processorCount; }
  [[nodiscard]] static int processorFrequency() { return Facts().processorFrequency; }
  [[nodiscard]] static int systemMemorySize() { return Facts().systemMemorySize; }
  [[nodiscard]] static const std::string& graphicsDeviceName() { return Facts().graphicsDeviceName; }
  [[nodiscard]] static int graphicsMemorySize() { return Facts().graphicsMemorySize; }
  [[nodiscard]] static const std::string& deviceModel() { return Facts().deviceModel; }
  [[nodiscard]] static const std::string& operatingSystem() { return Facts().operatingSystem; }

  // The renderer, once its context exists.
  static void SetGraphicsDevice(std::string name, int memoryMB);

  // Tests: every fact from `facts` until ClearOverride.
  static void Override(SystemInfoFacts facts);
  static void ClearOverride();

  // What the system reports now (uncached).
  [[nodiscard]] static SystemInfoFacts ReadSystem();

  [[nodiscard]] static const SystemInfoFacts& Facts();
};

}  // namespace engine
